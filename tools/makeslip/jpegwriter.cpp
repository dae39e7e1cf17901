#include "jpegwriter.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace makeslip {

namespace {

// libjpeg reports errors through a callback that must not return; jump back to the caller.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->back, 1);
}

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    // The output buffer lives outside this frame: its pointer is still valid after a jump.
    struct Output {
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
    };
    const auto output = std::make_unique<Output>();
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        std::free(output->buffer);
        throw std::runtime_error("the JPEG encoder failed");
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output->buffer, &output->size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Every colour sample kept (4:4:4): thin coloured lines stay crisp.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(output->buffer), static_cast<qsizetype>(output->size));
    std::free(output->buffer);
    return bytes;
}

} // namespace makeslip
