/*
 * Runs the tests with OLE and GDI+ started, and fails at once when OLE cannot start.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include "platform/gdi_plus.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (FAILED(OleInitialize(nullptr))) return 1;
    const Platform::CGdiPlusInit gdiPlus;
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
