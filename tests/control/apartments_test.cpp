// Frames that a worker thread fills and hands over by COM's rules.

#include <transform_engine.h>

#include <thread>

#include "platform/com/object.h"
#include "support/host.h"

using namespace Platform;
using namespace Testing;

namespace {

// Makes an object in an apartment of its own, and serves its proxies for as long as it lives.
class Worker {
public:
    // The constructor returns once the worker has marshalled its object and the proxy is unpacked
    // in the calling apartment. The stream holds a reference of its own, so the object outlives
    // the temporary pointer that make returned.
    Worker(COINIT apartment, const std::function<ComPtr<IUnknown>()>& make)
        : thread_([=, this] {
              CoInitializeEx(nullptr, apartment);
              CoMarshalInterThreadInterfaceInStream(IID_IUnknown, make().Get(), &stream_);
              SetEvent(ready_.get());
              Await(done_.get());
              CoUninitialize();
          }) {
        Await(ready_.get());
        EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream_, IID_PPV_ARGS(&object)), S_OK);
    }

    ~Worker() {
        // The proxy must go while the worker still serves calls. After the event the worker leaves
        // its apartment, and a release through the proxy would find nobody to answer.
        object.Reset();
        SetEvent(done_.get());
        thread_.join();
    }

    ComPtr<IUnknown> object;

private:
    static void Await(HANDLE event) {
        DWORD index = 0;
        // This wait lets COM calls through in a single-threaded apartment. With a plain wait the
        // worker could not serve its proxies, and the test would hang on the first call.
        CoWaitForMultipleHandles(0, INFINITE, 1, &event, &index);
    }

    const UniqueKernelHandle ready_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    const UniqueKernelHandle done_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    IStream* stream_ = nullptr;
    // Must stay the last member: the thread starts as soon as it is built and uses the events and
    // the stream, which have to exist by then.
    std::thread thread_;
};

// A frame of another maker's, which COM marshals the standard way.
class ForeignFrame : public IUnknown {
public:
    ComPtr<IUnknown> Fill(LONG colorSpace) {
        // Passing this object as the outer one makes the inner frame's interfaces count their
        // references here. The frame that Fill returns therefore keeps the whole object alive by
        // itself.
        ThrowIfFailed(CoCreateInstance(CLSID_PixelFrame, this, CLSCTX_ALL, IID_PPV_ARGS(&inner_)));
        const auto frame = Query<IPixelFrame>(this);
        PutFormat(*frame.Get(), {colorSpace, {640, 480}});
        frame->Allocate();
        return frame;
    }

    void* FindInterface(REFIID id) {
        // Of the inner object's interfaces only IPixelFrame is passed on. The raw pointer stays
        // good after its temporary owner is gone, because inner_ holds the object.
        return id == IID_IPixelFrame ? Query<IPixelFrame>(inner_.Get()).Get() : nullptr;
    }

private:
    ComPtr<IUnknown> inner_;
};

TEST(Apartments, AFrameFromAWorkerShows) {
    for (const COINIT apartment : {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED}) {
        Host host({64, 48});
        const Worker worker(apartment, [] { return MakeFrame({64, 48}, Numbered); });
        host.Show(Query<IPixelFrame>(worker.object.Get()).Get());
        const Canvas shown = host.Screenshot();
        for (const auto [x, y] : {POINT{0, 0}, {30, 20}, {63, 47}})
            EXPECT_EQ(shown.At(x, y), Numbered(x, y) & 0xFFFFFF) << "apartment " << apartment;
    }
}

TEST(Apartments, AProxyIsARefusedFrame) {
    for (const LONG colorSpace : {PIXELFRAME_CSP_BGRA32, PIXELFRAME_CSP_BGR24}) {
        const Worker worker(COINIT_MULTITHREADED,
                            [=] { return ComObject<ForeignFrame>::Create()->Fill(colorSpace); });
        IUnknown* proxy = worker.object.Get();
        // The format can be read through the proxy, so the calls do get across. What follows is
        // about the pixels.
        ASSERT_EQ(FormatOf(*Query<IPixelFrame>(proxy).Get()).size.cx, 640);

        Host host({64, 48});
        host.SetParam(L"CustomizeScheme", 1);
        host.ShowBlank(0x00FF00);
        host->BeginTrackRectangle(5, 5, 60, 45);
        const Canvas before = host.Screenshot();
        const auto container = CreateObject<IPixelFrameContainer>(CLSID_PixelFrameContainer);
        container->SetItem(2, proxy);
        host.SetParam(L"SetImageTracking", container.Get());
        host.SetParam(L"SetImageTrackingAlpha", 9);
        // The call answers S_OK although the frame is not taken. The unchanged screenshot shows
        // that neither this nor the image tracking above had an effect.
        EXPECT_EQ(host->SetMediaData(proxy), S_OK);
        EXPECT_TRUE(host.Screenshot() == before);

        const auto engine = CreateObject<ITransformEngine>(CLSID_TransformEngine);
        VARIANT_BOOL done = VARIANT_FALSE;
        engine->Load(
            MakeBstr(L"<transforms><Brushwerk-DrawAnimatedText text='W' font-size='400' brush-alpha1='255' "
                     L"rect-right='640' rect-bottom='480'/></transforms>")
                .get(),
            &done);
        // Loading succeeds, so the later failure of Run comes from its source and not from the
        // transforms.
        ASSERT_TRUE(done);
        engine->SetSource(0, Variant(proxy));
        engine->Run(&done);
        EXPECT_FALSE(done);
    }
}

}  // namespace
