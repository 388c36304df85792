#pragma once

namespace ImageRendering {

// Converts between window and image pixels, in place and truncating toward zero.
class ICoordinatSystem {
public:
    virtual void WindowToImage(int& x, int& y) const = 0;
    virtual void ImageToWindow(int& x, int& y) const = 0;
    virtual void WindowToImageLength(int& length) const = 0;
    virtual void ImageToWindowLength(int& length) const = 0;

protected:
    ~ICoordinatSystem() = default;
};

}  // namespace ImageRendering
