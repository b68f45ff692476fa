// Pictures decoded with the Windows Imaging Component into 24-bit bitmaps for comctl32.
#include "ui/win32/ToolbarImages.h"

#include "automation/BStr.h"
#include "ui/ImageList.h"
#include "ui/win32/FormWindow.h"

#include <wincodec.h>

#include <vector>

namespace zeltapj::ui::win32 {

namespace {

// Owns one COM reference and releases it at the end of the scope, so each early return in
// loadPicture gives back what it had obtained. Copying is barred because two owners would release
// the same reference twice.
template <class T>
struct Com {
  T* p = nullptr;
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p != nullptr) p->Release();
  }
  // For an empty holder only: the callee overwrites p, and a pointer already held would not be
  // released.
  T** put() { return &p; }
  T* operator->() const { return p; }
};

// A top-down 24-bit bitmap of the picture at the list's size; none when it cannot be read.
HBITMAP loadPicture(IWICImagingFactory& factory, const std::string& file, int width, int height) {
  const std::u16string path = automation::fromUtf8(file);
  Com<IWICBitmapDecoder> decoder;
  if (FAILED(factory.CreateDecoderFromFilename(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr, GENERIC_READ,
                                               WICDecodeMetadataCacheOnDemand, decoder.put())))
    return nullptr;
  Com<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.put()))) return nullptr;
  Com<IWICFormatConverter> converter;
  // Blue, green, red byte order is what a 24-bit DIB stores, so the rows can be copied straight
  // into it.
  if (FAILED(factory.CreateFormatConverter(converter.put())) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)))
    return nullptr;
  UINT w = 0;
  UINT h = 0;
  converter->GetSize(&w, &h);
  // Nothing is scaled: a 24 by 24 picture in a 16 by 16 list counts as unreadable.
  if (static_cast<int>(w) != width || static_cast<int>(h) != height) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from the top down, the order in which CopyPixels writes
  // them.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  // DIB rows are padded to a multiple of four bytes: a width of 17 needs 51 bytes and gets 52, a
  // width of 16 needs 48 and stays at 48.
  const UINT stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * static_cast<UINT>(height), static_cast<BYTE*>(bits)))) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace

// COM must already be initialised on the calling thread. If the imaging factory cannot be made,
// the list is still filled, with an empty picture for each entry; null comes back only when the
// image list itself cannot be created.
HIMAGELIST loadImageList(const ImageList& list) {
  const int w = list.imageWidth();
  const int h = list.imageHeight();
  HIMAGELIST images = ImageList_Create(w, h, ILC_COLOR24 | ILC_MASK, static_cast<int>(list.images().size()), 4);
  if (images == nullptr) return nullptr;
  Com<IWICImagingFactory> factory;
  const HRESULT made = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                        reinterpret_cast<void**>(factory.put()));
  for (const ImageList::Image& image : list.images()) {
    HBITMAP bitmap = SUCCEEDED(made) ? loadPicture(*factory.p, image.file, w, h) : nullptr;
    if (bitmap == nullptr) {
      // An empty picture in the mask colour keeps the later keys' indices.
      BITMAPINFO info{};
      info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
      void* bits = nullptr;
      bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
      if (bitmap != nullptr && bits != nullptr) {
        const COLORREF mask = colourOf(list.maskColor());
        auto* p = static_cast<BYTE*>(bits);
        const int stride = (w * 3 + 3) & ~3;
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            // Written as blue, green, red to match the DIB; every pixel then equals the mask
            // colour, so the whole picture turns transparent when it is added.
            p[y * stride + x * 3] = GetBValue(mask);
            p[y * stride + x * 3 + 1] = GetGValue(mask);
            p[y * stride + x * 3 + 2] = GetRValue(mask);
          }
        }
      }
    }
    ImageList_AddMasked(images, bitmap, colourOf(list.maskColor()));
    // The image list has copied the pixels by now, so the bitmap is still ours to delete.
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
  return images;
}

}  // namespace zeltapj::ui::win32
