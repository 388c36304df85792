#pragma once

#include <windows.h>

#include <pixel_frame.h>
#include <wrl/client.h>

// These need GDI+ to be running, and throw when they fail.
Microsoft::WRL::ComPtr<IPixelFrame> LoadFrame(const wchar_t* path);
Microsoft::WRL::ComPtr<IPixelFrame> PaintFrame();
void SaveScreenshot(HWND window, const wchar_t* pngPath);
