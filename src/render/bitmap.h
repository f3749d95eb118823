// Pictures of 16-bit pixels: a view of pixels that lie elsewhere, and a bitmap that owns its own.
#pragma once

#include "app/core/geometry.h"
#include "app/core/memory.h"
#include "app/core/types.h"

// Whatever draws into a view clips to its bounds.
struct PixelView {
    Pixel* pPixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; // pixels from one row to the next
    Point first{}; // a view of one piece of the back buffer's ring has no pixels left of or above this point

    Size size() const { return {width, height}; }
    Rect bounds() const { return {first.x, first.y, width, height}; }
    Pixel* row(int y) const { return pPixels + static_cast<std::ptrdiff_t>(y) * pitch; }

    // Transparent outside the bounds.
    Pixel at(Point point) const { return bounds().contains(point) ? row(point.y)[point.x] : 0; }
};

class Bitmap {
public:
    Bitmap() = default;

    // All transparent. A negative side counts as 0.
    Bitmap(Size size, const char* pTag)
        : size_{std::max(size.width, 0), std::max(size.height, 0)},
          pixels_(static_cast<size_t>(size_.width) * size_.height, pTag)
    {}

    Bitmap(Bitmap&& other) noexcept : size_(std::exchange(other.size_, {})), pixels_(std::move(other.pixels_)) {}

    Bitmap& operator=(Bitmap&& other) noexcept
    {
        std::swap(size_, other.size_);
        std::swap(pixels_, other.pixels_);
        return *this;
    }

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    bool empty() const { return pixels_.empty(); }

    PixelView view() const { return {pixels_.data(), size_.width, size_.height, size_.width}; }
    operator PixelView() const { return view(); }

    void Clear(Pixel colour = 0) { std::fill(pixels_.begin(), pixels_.end(), colour); }

    // How many pixels it holds, which may be more than its size shows.
    size_t capacity() const { return pixels_.size(); }

    // Takes another size within the pixels that it holds; false, and unchanged, when they are too few.
    bool Reshape(Size size)
    {
        const Size wanted{std::max(size.width, 0), std::max(size.height, 0)};
        if (static_cast<size_t>(wanted.width) * wanted.height > pixels_.size())
            return false;
        size_ = wanted;
        return true;
    }

private:
    Size size_;
    TaggedArray<Pixel> pixels_;
};
