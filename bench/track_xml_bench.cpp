#include "ratio.h"
#include "support/host.h"

namespace Benchmark {
namespace {

// Shapes, point lists and texts in turn.
std::wstring SetOfTracks(int count) {
    const std::wstring box = L" left='10.5' top='20.25' right='110.5' bottom='70'";
    const std::wstring kinds[] = {
        L"<track name='rectangle'" + box + L"><sticking virtualmode='1' cellsize='8'/></track>",
        L"<track name='sector'" + box + L" startangle='30' sweepangle='200' ratio='0.5'/>",
        L"<track name='rectanglerotatable'" + box + L" angle='30'/>",
        L"<track name='polygon' points='10 10 90.5 15 120 60.25 70 110 15 80'/>",
        L"<track name='text'" + box + L" text='One &amp;&#10;two' fontname='Tahoma' fontsize='14'/>",
    };
    std::wstring text = L"<trackcompound><set>";
    for (int i = 0; i < count; ++i) text += kinds[i % std::size(kinds)];
    return text + L"</set></trackcompound>";
}

TEST(TrackXml, TimeGrowsInProportionToTheSet) {
    // Without a frame no track is drawn, so this is the time of the text alone.
    const Testing::Host host;
    const auto loadAndWrite = [&](int count) -> Work {
        return [&host, text = SetOfTracks(count)] {
            EXPECT_EQ(host.BeginTracks(text), S_OK);
            host.Serialize();
            host.BeginTracks(L"");  // so that neither pays for freeing the other's tracks
        };
    };
    ExpectRatio("load and write 5,000 tracks / 500 tracks", 15, loadAndWrite(5000), loadAndWrite(500), 11);
}

}  // namespace
}  // namespace Benchmark
