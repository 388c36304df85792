/*
 * Checks the contract of two controllers that do almost no work, so that hosts can still create,
 * describe, call and aggregate them. The tests compare class identities and dispatch ids, then
 * call members to see that they succeed and fill their out values. Out values start with something
 * other than the expected result, so one that was never written is noticed.
 */
#include <gmock/gmock.h>
#include <scenara5.h>

#include "platform/com_values.h"

using namespace Platform;

namespace {

// Asks the object for its type information and gives the class id stated there, or GUID_NULL when
// there is none, which then fails the comparison. The id is copied before the attributes are
// released, as they belong to the type information.
GUID DescribedClassOf(IUnknown* object) {
    ComPtr<ITypeInfo> info;
    TYPEATTR* attributes = nullptr;
    if (FAILED(Query<IProvideClassInfo>(object)->GetClassInfo(&info)) ||
        FAILED(info->GetTypeAttr(&attributes))) {
        return GUID_NULL;
    }
    const GUID id = attributes->guid;
    info->ReleaseTypeAttr(attributes);
    return id;
}

void ExpectIds(IDispatch& object, std::initializer_list<std::pair<std::wstring, DISPID>> members) {
    for (auto [name, expected] : members) {
        // GetIDsOfNames takes a pointer to writable text, which is why the loop copies the name.
        // The id starts as DISPID_UNKNOWN, so a name that is not found cannot pass by chance.
        wchar_t* names = name.data();
        DISPID id = DISPID_UNKNOWN;
        object.GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
        EXPECT_EQ(id, expected) << name;
    }
}

TEST(Controllers, TheTrackControllerHasNoPoints) {
    const auto controller = CreateObject<ITrackController>(L"Orbelle5.TrackController.1");
    ASSERT_TRUE(controller);
    EXPECT_EQ(DescribedClassOf(controller.Get()), CLSID_CTrackController);
    ExpectIds(*controller.Get(), {{L"PointsCount", 1000},
                                  {L"PointX", 2000},
                                  {L"PointY", 3000},
                                  {L"SetAddParam", 99000},
                                  {L"GetAddParam", 99900}});

    double x = 1;
    // The value for point 5 is accepted but not kept: x goes from 1 to 0, not to 2.
    EXPECT_EQ(controller->put_PointX(5, 2), S_OK);
    EXPECT_EQ(controller->get_PointX(5, &x), S_OK);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(controller->get_PointsCount(nullptr), E_POINTER);
}

TEST(Controllers, TheTextControllerEditsNothingButOffersItsEvents) {
    const auto controller = CreateObject<ITextController>(L"Orbelle5.TextTrackController.1");
    ASSERT_TRUE(controller);
    EXPECT_EQ(DescribedClassOf(controller.Get()), CLSID_CTextController);
    ExpectIds(*controller.Get(), {{L"BeginEdit", 8192},
                                  {L"EndEdit", 8193},
                                  {L"Command", 20480},
                                  {L"SetParam", 24576},
                                  {L"GetParam", 24577}});

    VARIANT_BOOL status = VARIANT_FALSE;
    Variant result(7);
    EXPECT_EQ(controller->Command(1, Variant(), &result, &status), S_OK);
    // Command turns the status from false to true and BeginEdit turns it back, so both are seen to
    // write it. The result changes from the number 7 to an empty object reference.
    EXPECT_EQ(status, VARIANT_TRUE);
    EXPECT_EQ(result.vt, VT_UNKNOWN);
    EXPECT_EQ(result.punkVal, nullptr);
    EXPECT_EQ(controller->BeginEdit(&status), S_OK);
    EXPECT_EQ(status, VARIANT_FALSE);

    GUID events = GUID_NULL;
    Query<IProvideClassInfo2>(controller.Get())->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events);
    EXPECT_EQ(events, DIID__ITextControllerEvents);
    for (const IID& outgoing : {events, IID_IPropertyNotifySink}) {
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(Query<IConnectionPointContainer>(controller.Get())->FindConnectionPoint(outgoing, &point),
                  S_OK);
    }
}

TEST(Controllers, BothCanBeAggregated) {
    // The frame serves merely as an outer object and knows nothing of the controllers.
    const auto outer = CreateObject<IUnknown>(L"Orbelle5.PixelFrame");
    for (const CLSID& id : {CLSID_CTrackController, CLSID_CTextController}) {
        ComPtr<IUnknown> inner;
        ASSERT_EQ(CoCreateInstance(id, outer.Get(), CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&inner)), S_OK);
        // COM's identity rule: an interface of the inner object, asked for IUnknown, must answer
        // with the outer one. The inner object's own IUnknown is the one exception, and COM
        // demands that an aggregated object is created by asking for it.
        EXPECT_EQ(Query<IUnknown>(Query<IDispatch>(inner.Get()).Get()), outer);
    }
}

}  // namespace
