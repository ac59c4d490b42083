// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: packs PNG images into one Windows icon file (.ico), each image kept as it is.
// Since Windows Vista an icon directory entry may point at a whole PNG file instead of a bitmap,
// so no image is decoded here: the tool reads each PNG's size and pixel format from its header
// chunk and writes the icon header, one directory entry per image and the PNG files after them.
//
//   ico_pack OUTPUT.ico IMAGE.png...
//
// An unreadable file, a file that is not a PNG or an image larger than 256x256 stops the build
// with "file: message".

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Image {
    std::string path;
    std::vector<unsigned char> bytes;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    unsigned bitsPerPixel = 0;
};

std::uint32_t ReadBigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// Reads a PNG file and takes its size and bits per pixel from the IHDR chunk, which the PNG
// format puts first, right after the 8-byte signature.
Image ReadPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the file");
    Image image{path, {std::istreambuf_iterator<char>(file), {}}};
    const auto& bytes = image.bytes;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 33 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        ReadBigEndian32(bytes, 8) != 13 ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
        throw std::runtime_error("not a PNG file");
    }
    image.width = ReadBigEndian32(bytes, 16);
    image.height = ReadBigEndian32(bytes, 20);
    if (image.width == 0 || image.height == 0 || image.width > 256 || image.height > 256) {
        throw std::runtime_error("an icon image must be 1 to 256 pixels wide and high");
    }
    const unsigned bitDepth = bytes[24];
    const unsigned colourType = bytes[25];
    unsigned channels = 0;
    switch (colourType) {
        case 0:
            channels = 1;
            break;  // grey
        case 2:
            channels = 3;
            break;  // RGB
        case 3:
            channels = 1;
            break;  // palette indices
        case 4:
            channels = 2;
            break;  // grey and alpha
        case 6:
            channels = 4;
            break;  // RGBA
        default:
            throw std::runtime_error("unknown PNG colour type");
    }
    image.bitsPerPixel = channels * bitDepth;
    return image;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The icon file: ICONDIR (reserved, type 1 = icon, image count), then one 16-byte ICONDIRENTRY
// per image, then the images. A width or height of 256 is written as 0.
std::string PackIcon(const std::vector<Image>& images) {
    std::string out;
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const auto& image : images) {
        PutLittleEndian(out, image.width & 0xFF, 1);
        PutLittleEndian(out, image.height & 0xFF, 1);
        PutLittleEndian(out, 0, 1);  // colours in the palette: none
        PutLittleEndian(out, 0, 1);  // reserved
        PutLittleEndian(out, 1, 2);  // colour planes
        PutLittleEndian(out, image.bitsPerPixel, 2);
        PutLittleEndian(out, static_cast<std::uint32_t>(image.bytes.size()), 4);
        PutLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(image.bytes.size());
    }
    for (const auto& image : images) out.append(image.bytes.begin(), image.bytes.end());
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: ico_pack OUTPUT.ico IMAGE.png...\n";
        return 2;
    }
    std::vector<Image> images;
    for (int i = 2; i < argc; ++i) {
        try {
            images.push_back(ReadPng(argv[i]));
        } catch (const std::exception& error) {
            std::cerr << argv[i] << ": " << error.what() << '\n';
            return 1;
        }
    }
    if (images.size() > 0xFFFF) {
        std::cerr << "ico_pack: too many images\n";
        return 1;
    }
    const std::string icon = PackIcon(images);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot write the file\n";
        return 1;
    }
    return 0;
}
