#include "jpegwriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace makeslip {

namespace {

using Block = std::array<double, 64>;

// The standard tables of the JPEG standard, Annex K: quantisation in natural order, Huffman
// tables as code counts per length (1 to 16 bits) and the values in code order.
constexpr std::array<int, 64> kLumaQuant = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChromaQuant = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

struct HuffmanTableDef {
    std::array<std::uint8_t, 16> counts;
    std::vector<std::uint8_t> values;
};

const HuffmanTableDef kLumaDc = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffmanTableDef kChromaDc = {{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffmanTableDef kLumaAc = {
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
     0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
     0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
     0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
     0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
     0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
     0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
     0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
const HuffmanTableDef kChromaAc = {
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
     0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
     0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
     0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
     0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
     0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
     0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
     0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// The natural index of each zig-zag position.
std::array<int, 64> zigzagOrder()
{
    std::array<int, 64> order{};
    int k = 0;
    for (int s = 0; s < 15; ++s) {
        // Diagonal s runs up and right on even s, down and left on odd s.
        for (int i = 0; i <= s; ++i) {
            const int row = (s % 2 == 0) ? s - i : i;
            const int col = s - row;
            if (row < 8 && col < 8)
                order[static_cast<std::size_t>(k++)] = row * 8 + col;
        }
    }
    return order;
}

std::array<int, 64> scaledQuant(const std::array<int, 64>& base, int quality)
{
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> table{};
    for (std::size_t i = 0; i < 64; ++i)
        table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    return table;
}

struct Code {
    std::uint16_t bits = 0;
    std::uint8_t length = 0;
};

// Code of each value (Annex C): codes of one length are consecutive, and each longer length
// continues from the last code shifted left.
std::array<Code, 256> huffmanCodes(const HuffmanTableDef& table)
{
    std::array<Code, 256> codes{};
    unsigned code = 0;
    std::size_t k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.counts[static_cast<std::size_t>(length - 1)]; ++i)
            codes[table.values[k++]] = {static_cast<std::uint16_t>(code++), static_cast<std::uint8_t>(length)};
        code <<= 1;
    }
    return codes;
}

class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : out_(out) {}

    void put(unsigned bits, int length)
    {
        for (int i = length - 1; i >= 0; --i) {
            byte_ = (byte_ << 1) | ((bits >> i) & 1u);
            if (++count_ == 8)
                flushByte();
        }
    }
    void put(const Code& code) { put(code.bits, code.length); }

    // Pads the last byte with one bits.
    void finish()
    {
        while (count_ != 0)
            put(1, 1);
    }

private:
    void flushByte()
    {
        out_.append(static_cast<char>(byte_));
        if (byte_ == 0xFF)
            out_.append('\0'); // byte stuffing
        byte_ = 0;
        count_ = 0;
    }

    QByteArray& out_;
    unsigned byte_ = 0;
    int count_ = 0;
};

// The number of bits of a coefficient's magnitude and the bits that code it.
std::pair<int, unsigned> magnitude(int value)
{
    const int absolute = value < 0 ? -value : value;
    int size = 0;
    while ((absolute >> size) != 0)
        ++size;
    const unsigned bits = value < 0 ? static_cast<unsigned>(value - 1) & ((1u << size) - 1) : static_cast<unsigned>(value);
    return {size, bits};
}

// Forward DCT of a level-shifted block, as the standard defines it.
Block forwardDct(const Block& in)
{
    static const auto cosines = [] {
        std::array<std::array<double, 8>, 8> c{};
        for (int u = 0; u < 8; ++u)
            for (int x = 0; x < 8; ++x)
                c[static_cast<std::size_t>(u)][static_cast<std::size_t>(x)] =
                    (u == 0 ? std::sqrt(0.5) : 1.0) * std::cos((2 * x + 1) * u * std::numbers::pi / 16.0) / 2.0;
        return c;
    }();
    Block rows{};
    for (std::size_t y = 0; y < 8; ++y)
        for (std::size_t u = 0; u < 8; ++u) {
            double sum = 0;
            for (std::size_t x = 0; x < 8; ++x)
                sum += cosines[u][x] * in[y * 8 + x];
            rows[y * 8 + u] = sum;
        }
    Block out{};
    for (std::size_t u = 0; u < 8; ++u)
        for (std::size_t v = 0; v < 8; ++v) {
            double sum = 0;
            for (std::size_t y = 0; y < 8; ++y)
                sum += cosines[v][y] * rows[y * 8 + u];
            out[v * 8 + u] = sum;
        }
    return out;
}

void append16(QByteArray& out, int value)
{
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}

void appendMarker(QByteArray& out, int marker)
{
    out.append(static_cast<char>(0xFF));
    out.append(static_cast<char>(marker));
}

void appendHuffmanTable(QByteArray& out, int classAndId, const HuffmanTableDef& table)
{
    out.append(static_cast<char>(classAndId));
    for (std::uint8_t count : table.counts)
        out.append(static_cast<char>(count));
    for (std::uint8_t value : table.values)
        out.append(static_cast<char>(value));
}

struct Component {
    const std::array<int, 64>* quant;
    const std::array<Code, 256>* dc;
    const std::array<Code, 256>* ac;
    int previousDc = 0;
};

void encodeBlock(BitWriter& writer, const Block& samples, Component& component, const std::array<int, 64>& zigzag)
{
    const Block coefficients = forwardDct(samples);
    std::array<int, 64> quantised{};
    for (std::size_t k = 0; k < 64; ++k) {
        const auto natural = static_cast<std::size_t>(zigzag[k]);
        quantised[k] = static_cast<int>(std::lround(coefficients[natural] / (*component.quant)[natural]));
    }

    const int diff = quantised[0] - component.previousDc;
    component.previousDc = quantised[0];
    const auto [dcSize, dcBits] = magnitude(diff);
    writer.put((*component.dc)[static_cast<std::size_t>(dcSize)]);
    writer.put(dcBits, dcSize);

    int run = 0;
    for (std::size_t k = 1; k < 64; ++k) {
        if (quantised[k] == 0) {
            ++run;
            continue;
        }
        while (run >= 16) {
            writer.put((*component.ac)[0xF0]); // sixteen zeros
            run -= 16;
        }
        const auto [size, bits] = magnitude(quantised[k]);
        writer.put((*component.ac)[static_cast<std::size_t>((run << 4) | size)]);
        writer.put(bits, size);
        run = 0;
    }
    if (run > 0)
        writer.put((*component.ac)[0x00]); // end of block
}

} // namespace

QByteArray encodeJpeg(const QImage& source, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::array<int, 64> zigzag = zigzagOrder();
    const std::array<int, 64> lumaQuant = scaledQuant(kLumaQuant, quality);
    const std::array<int, 64> chromaQuant = scaledQuant(kChromaQuant, quality);
    const std::array<Code, 256> lumaDc = huffmanCodes(kLumaDc), lumaAc = huffmanCodes(kLumaAc);
    const std::array<Code, 256> chromaDc = huffmanCodes(kChromaDc), chromaAc = huffmanCodes(kChromaAc);

    QByteArray out;
    appendMarker(out, 0xD8); // start of image

    appendMarker(out, 0xE0); // JFIF 1.01, 96 dots per inch, no thumbnail
    append16(out, 16);
    out.append("JFIF", 5);
    out.append('\x01');
    out.append('\x01');
    out.append('\x01');
    append16(out, 96);
    append16(out, 96);
    out.append('\0');
    out.append('\0');

    appendMarker(out, 0xDB); // quantisation tables 0 (luma) and 1 (chroma), zig-zag order
    append16(out, 2 + 2 * 65);
    for (int id = 0; id < 2; ++id) {
        const std::array<int, 64>& table = id == 0 ? lumaQuant : chromaQuant;
        out.append(static_cast<char>(id));
        for (std::size_t k = 0; k < 64; ++k)
            out.append(static_cast<char>(table[static_cast<std::size_t>(zigzag[k])]));
    }

    appendMarker(out, 0xC0); // baseline frame, three components without subsampling
    append16(out, 17);
    out.append('\x08');
    append16(out, height);
    append16(out, width);
    out.append('\x03');
    for (int id = 1; id <= 3; ++id) {
        out.append(static_cast<char>(id));
        out.append('\x11');
        out.append(static_cast<char>(id == 1 ? 0 : 1));
    }

    appendMarker(out, 0xC4);
    append16(out, 2 + 4 * 17 + static_cast<int>(kLumaDc.values.size() + kLumaAc.values.size() +
                                                  kChromaDc.values.size() + kChromaAc.values.size()));
    appendHuffmanTable(out, 0x00, kLumaDc);
    appendHuffmanTable(out, 0x10, kLumaAc);
    appendHuffmanTable(out, 0x01, kChromaDc);
    appendHuffmanTable(out, 0x11, kChromaAc);

    appendMarker(out, 0xDA); // one interleaved scan of all coefficients
    append16(out, 12);
    out.append('\x03');
    for (int id = 1; id <= 3; ++id) {
        out.append(static_cast<char>(id));
        out.append(static_cast<char>(id == 1 ? 0x00 : 0x11));
    }
    out.append('\0');
    out.append('\x3f');
    out.append('\0');

    std::array<Component, 3> components = {Component{&lumaQuant, &lumaDc, &lumaAc},
                                           Component{&chromaQuant, &chromaDc, &chromaAc},
                                           Component{&chromaQuant, &chromaDc, &chromaAc}};
    BitWriter writer(out);
    std::array<Block, 3> blocks{};
    for (int by = 0; by < height; by += 8) {
        for (int bx = 0; bx < width; bx += 8) {
            for (int y = 0; y < 8; ++y) {
                // Blocks past the edge repeat the last row and column.
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(std::min(by + y, height - 1)));
                for (int x = 0; x < 8; ++x) {
                    const QRgb pixel = line[std::min(bx + x, width - 1)];
                    const double r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
                    const auto i = static_cast<std::size_t>(y * 8 + x);
                    blocks[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128.0;
                    blocks[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b;
                    blocks[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b;
                }
            }
            for (std::size_t c = 0; c < 3; ++c)
                encodeBlock(writer, blocks[c], components[c], zigzag);
        }
    }
    writer.finish();
    appendMarker(out, 0xD9); // end of image
    return out;
}

} // namespace makeslip
