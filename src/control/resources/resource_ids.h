#pragma once

// NOLINTBEGIN(modernize-macro-to-enum): the resource compiler reads these too
#define IDB_TOOLBOX 1
#define IDC_ROTATE 207
#define IDC_FRAME_MOVE 209
// NOLINTEND(modernize-macro-to-enum)
