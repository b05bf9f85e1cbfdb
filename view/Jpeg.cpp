#include "view/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "setup/FileAccess.h"
#include "view/LocalPath.h"

namespace kelvara {
namespace {

/// libjpeg's error manager with a way back: a fatal error jumps to the saved point instead of
/// ending the process; warnings are ignored.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnFatalError(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr /*cinfo*/) {}

void InstallErrorManager(ErrorManager& manager) {
  jpeg_std_error(&manager.base);
  manager.base.error_exit = OnFatalError;
  manager.base.output_message = OnMessage;
}

/// The largest picture file read [bytes].
constexpr size_t kLargestPictureFile = 64 * 1024 * 1024;

/// Decodes a file's bytes into *image. No object with a destructor lives in this frame, so a jump
/// back from libjpeg leaves nothing behind; libjpeg's own pools are freed by jpeg_destroy.
bool DecodeBytes(const std::vector<uint8_t>* bytes, QImage* image) {
  jpeg_decompress_struct cinfo;
  ErrorManager errors;
  cinfo.err = &errors.base;
  InstallErrorManager(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes->data(), static_cast<unsigned long>(bytes->size()));
  jpeg_read_header(&cinfo, TRUE);
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int width = static_cast<int>(cinfo.output_width);
  const int height = static_cast<int>(cinfo.output_height);
  const int components = cinfo.output_components;
  *image = QImage(width, height, QImage::Format_RGB32);
  if (image->isNull()) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.output_width * components, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, row, 1);
    auto* out = reinterpret_cast<QRgb*>(image->scanLine(y));
    const JSAMPLE* in = row[0];
    for (int x = 0; x < width; ++x, in += components) {
      if (cmyk) {
        // Adobe's files store CMYK inverted: each value is already 255 − ink.
        const int k = in[3];
        out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
      } else {
        out[x] = qRgb(in[0], in[1], in[2]);
      }
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

/// Encodes an RGB888 image into a buffer that libjpeg allocates (*data, to be freed with free()
/// also on failure); see DecodeBytes for the frame's rule.
bool EncodeBytes(const QImage* rgb, unsigned char** data, unsigned long* size, int quality) {
  jpeg_compress_struct cinfo;
  ErrorManager errors;
  cinfo.err = &errors.base;
  InstallErrorManager(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, data, size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb->width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb->height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb->constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QString& path) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(LocalPath(path), kLargestPictureFile, bytes) || bytes.empty()) {
    return {};
  }
  QImage image;
  return DecodeBytes(&bytes, &image) ? image : QImage();
}

bool EncodeJpeg(const QImage& image, const QString& path, int quality) {
  if (image.isNull() || quality < 1 || quality > 100) {
    return false;
  }
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  const bool encoded = EncodeBytes(&rgb, &data, &size, quality);
  const bool written =
      encoded &&
      ReplaceFileContents(LocalPath(path), std::string_view(reinterpret_cast<const char*>(data),
                                                            static_cast<size_t>(size))) == 0;
  std::free(data);
  return written;
}

}  // namespace kelvara
