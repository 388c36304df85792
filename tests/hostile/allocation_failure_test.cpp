/*
 * Checks that a call to the control ends in one of the outcomes allowed for it when memory runs
 * out on the way, and that nothing leaks. The fixture repeats a call with an ever later allocation
 * refused; a test supplies the steps that set up a host, make the call and check what is left, and
 * can pass the outcome between the last two in `result`. A separate test bounds the largest heap
 * block that showing and redrawing a frame may ask for.
 */
#include "hostile/resource_probe.h"
#include "support/host.h"

using namespace Platform;
using namespace Testing;

namespace {

constexpr wchar_t kSet[] =
    L"<trackcompound><set>"
    L"<track name='text' Left='10' Top='10' Right='90' Bottom='60' Text='Some words to wrap' "
    L"FontName='Tahoma' FontSize='14'/>"
    L"<track name='cubicbeziercurve' Points='0 0 10 40 50 40 60 0'><track name='ellipse' Right='9' "
    L"Bottom='9'/></track>"
    L"<track name='polygon' Points='5 5 50 5 30 40'/>"
    L"</set></trackcompound>";

class FailedAllocations : public testing::Test {
protected:
    using Step = std::function<void(Host&)>;

    // Runs `attempt` with its first allocation refused, then its second, and so on until it needs no more.
    // `check` follows each time, with memory to spare. Both get a host that `prepare` has just set up.
    void FailEachInTurn(const Step& prepare, const Step& attempt, const Step& check) {
        const auto pass = [&](HeapProbe::Failure failure) {
            Host host({100, 80});
            host.ShowBlank();
            int successes = 0;
            // If `attempt` needs three allocations, it runs with 0, 1 and 2 of them granted, then
            // with all three, where nothing is refused and the loop ends with `successes` at 4. An
            // attempt that allocates nothing ends at 1, which the expectation below rejects. A
            // failed expectation stops the loop as well.
            for (bool refused = true; refused && !HasFailure(); ++successes) {
                SCOPED_TRACE(successes);
                prepare(host);
                heap_.FailAfter(successes, failure);
                attempt(host);
                refused = heap_.StopFailing();
                check(host);
            }
            EXPECT_GT(successes, 1) << "nothing was refused";
        };

        // The system and the run-time keep a few things for good once they have been used.
        pass(HeapProbe::Failure::kFromThenOn);
        // Each pass destroys its host before it returns, so these counts hold only what outlives a
        // host, including objects of the test itself such as its frame. The two passes below must
        // come back to the same numbers.
        const int blocks = heap_.Blocks();
        const int gdiObjects = CountGdiObjects();

        pass(HeapProbe::Failure::kFromThenOn);
        pass(HeapProbe::Failure::kOnce);
        EXPECT_EQ(heap_.Blocks(), blocks);
        EXPECT_EQ(CountGdiObjects(), gdiObjects);
    }

    // Runs after the locals of the test body are gone, so their references no longer keep a
    // library loaded.
    void TearDown() override { EXPECT_TRUE(AllLibrariesCanUnload()); }

    HRESULT result = S_OK;

private:
    HeapProbe heap_;
};

TEST_F(FailedAllocations, SetMediaDataShowsTheFrameOrNone) {
    const auto frame = MakeFrame({200, 400}, Solid(0x00FF00), {1, 1});
    FailEachInTurn([](Host& host) { host.ShowBlank(); },
                   [&](Host& host) { result = host->SetMediaData(frame.Get()); },
                   [&](Host& host) {
                       EXPECT_THAT(result, testing::AnyOf(S_OK, E_OUTOFMEMORY));
                       // A black background tells a missing frame from the green one at the centre
                       // of the window. Either colour is accepted, whatever the result was.
                       host->put_formatBackColor1(0);
                       EXPECT_THAT(host.Screenshot().At(50, 40), testing::AnyOf(0x00FF00U, 0U));
                   });
}

TEST_F(FailedAllocations, BeginTracksLoadsAllOrKeepsTheOldSet) {
    std::wstring before;
    std::wstring after;
    const UniqueBstr set = MakeBstr(kSet);
    FailEachInTurn(
        [&](Host& host) {
            // Loading the new set first records what a complete load looks like; the point then
            // takes its place as the old set that a failed load may keep.
            host->BeginTracks(set.get());
            after = host.Serialize();
            host.BeginTracks(L"<track name='point' X='1' Y='2'/>");
            before = host.Serialize();
        },
        [&](Host& host) { result = host->BeginTracks(set.get()); },
        [&](Host& host) {
            EXPECT_THAT(result, testing::AnyOf(S_OK, E_OUTOFMEMORY));
            // S_OK demands the new set. E_OUTOFMEMORY allows either the old or the new one in
            // full, but no mixture.
            EXPECT_THAT(host.Serialize(), testing::AnyOf(after, result == S_OK ? after : before));
        });
}

TEST_F(FailedAllocations, SerializeGivesTheWholeTextOrNone) {
    BSTR text = nullptr;
    FailEachInTurn([](Host& host) { host.BeginTracks(kSet); },
                   [&](Host& host) { result = host->get_Serialize(&text); },
                   [&](Host& host) {
                       // Takes over the string and clears `text`, so that the next attempt starts
                       // from null and no string is freed twice.
                       const UniqueBstr given(std::exchange(text, nullptr));
                       EXPECT_EQ(result, given ? S_OK : E_OUTOFMEMORY);
                       EXPECT_EQ(TextOf(given.get()), given ? host.Serialize() : std::wstring());
                   });
}

TEST_F(FailedAllocations, ATypedKeyIsTakenOrNotAndEditingGoesOn) {
    const auto type = [](Host& host, WPARAM key) { SendMessageW(host.Window(), WM_KEYDOWN, key, 0); };
    FailEachInTurn(
        [&](Host& host) {
            host->BeginTrackTextRotatable(10, 10, 90, 70, 20, 0, MakeBstr(L"Some words to wrap").get(),
                                          MakeBstr(L"Tahoma").get(), 14, 0, 0);
            // The click at (0, 0) misses the box, but a lone text takes it all the same. VK_END
            // then puts the caret behind the last word, where the typed letters are expected.
            SendMessageW(host.Window(), WM_LBUTTONDBLCLK, 0, 0);
            type(host, VK_END);
        },
        [&](Host& host) { type(host, 'A'); },
        [&](Host& host) {
            // Drops the events of the attempt, so that the one counted below comes from 'B'. Its
            // text shows whether the 'A' before it was taken.
            host.Events().Take();
            type(host, 'B');
            const EventList events = host.Events().TakeTrackEvents();
            ASSERT_EQ(events.size(), 1U);
            EXPECT_THAT(events[0].text, testing::AnyOf(L"Some words to wrapab", L"Some words to wrapb"));
        });
}

TEST(Memory, TheControlKeepsOneImageAndRedrawsWithoutLargeBlocks) {
    HeapProbe heap;
    Host host;
    const auto frame = MakeFrame({800, 600}, Numbered);
    for (const int scheme : {0, 1}) {
        for (const int interpolation : {0, 1}) {
            host.SetParam(L"CustomizeScheme", scheme);
            host->put_InterpolationMode(interpolation);
            host.Show(frame.Get());
            // The first Show may allocate what the control goes on using, so its record is thrown
            // away and only the second round is measured. The limit of 120000 is a quarter of the
            // 480000 pixels in the frame, so even a copy with one byte per pixel would exceed it.
            heap.TakeLargest();

            host->SetMediaData(frame.Get());
            host->put_viewZoom(0.73);
            host->BeginTrackRectangle(10, 10, 200, 200);
            EXPECT_LT(heap.TakeLargest(), 400U * 300)
                << "scheme " << scheme << ", interpolation " << interpolation;
        }
    }
}

}  // namespace
