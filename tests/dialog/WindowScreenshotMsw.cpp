// Saves what a window shows on the screen as a PNG file, for a test to keep as an artifact:
//   window_screenshot <window title> <file.png>
// The Windows form of the tool: Win32 knows windows by handle, not by X window id, so the
// window is found by its title. It may belong to another process; its pixels are read from the
// screen, where it is in front while a test drives it.
//   window_screenshot --sizes <window title>
// prints "x y width height min_width min_height": the window's place and size, frame included,
// and the smallest client area its owner lets a user drag it to (the minimum tracking size less
// the frame). The X server records as much of a window elsewhere; a Win32 window keeps the
// minimum to its owner.
#include <windows.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bgra;  // top row first
};

bool Capture(HWND window, Image* image)
{
    RECT rect = {};
    if (!GetWindowRect(window, &rect) || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    image->width = rect.right - rect.left;
    image->height = rect.bottom - rect.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image->width;
    info.bmiHeader.biHeight = -image->height;  // negative: rows from the top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const bool copied = bitmap && BitBlt(memory, 0, 0, image->width, image->height, screen,
                                         rect.left, rect.top, SRCCOPY);
    GdiFlush();
    if (copied) {
        const unsigned char* pixels = static_cast<const unsigned char*>(bits);
        image->bgra.assign(pixels, pixels + 4 * image->width * image->height);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copied;
}

void PutBig32(std::string* out, uLong value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string* png, const char* type, const std::string& data)
{
    PutBig32(png, static_cast<uLong>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png->append(body);
    PutBig32(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

// Each row of 8-bit RGB samples after filter type 0, the whole compressed as one zlib stream.
bool CompressedRows(const Image& image, std::string* out)
{
    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        rows.push_back('\0');
        const unsigned char* pixel = &image.bgra[4 * image.width * y];
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            rows.push_back(static_cast<char>(pixel[2]));
            rows.push_back(static_cast<char>(pixel[1]));
            rows.push_back(static_cast<char>(pixel[0]));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    out->resize(size);
    if (compress(reinterpret_cast<Bytef*>(&(*out)[0]), &size,
                 reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size())) != Z_OK)
        return false;
    out->resize(size);
    return true;
}

bool SavePng(const Image& image, const char* path)
{
    std::string header;
    PutBig32(&header, static_cast<uLong>(image.width));
    PutBig32(&header, static_cast<uLong>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filter 0, no interlace
    std::string data;
    if (!CompressedRows(image, &data))
        return false;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(&png, "IHDR", header);
    PutChunk(&png, "IDAT", data);
    PutChunk(&png, "IEND", std::string());
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

// The owner answers WM_GETMINMAXINFO with its minimum tracking size; the system carries the
// structure across processes.
int PrintSizes(HWND window)
{
    RECT rect = {}, client = {};
    if (!GetWindowRect(window, &rect) || !GetClientRect(window, &client))
        return 1;
    const LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    MINMAXINFO limits = {};
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits),
                             SMTO_ABORTIFHUNG, 5000, &result))
        return 1;
    std::printf("%ld %ld %ld %ld %ld %ld\n", rect.left, rect.top, width, height,
                limits.ptMinTrackSize.x - (width - client.right),
                limits.ptMinTrackSize.y - (height - client.bottom));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--sizes") {
        HWND window = FindWindowA(nullptr, argv[2]);
        if (!window) {
            std::fprintf(stderr, "no window titled %s\n", argv[2]);
            return 1;
        }
        return PrintSizes(window);
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <window title> <file.png>\n", argv[0]);
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "no window titled %s\n", argv[1]);
        return 1;
    }
    Image image;
    if (!Capture(window, &image) || !SavePng(image, argv[2])) {
        std::fprintf(stderr, "cannot save %s\n", argv[2]);
        return 1;
    }
    return 0;
}
