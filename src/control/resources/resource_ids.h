#pragma once

#define IDB_TOOLBOX 1
#define IDC_ROTATE 207
#define IDC_FRAME_MOVE 209
