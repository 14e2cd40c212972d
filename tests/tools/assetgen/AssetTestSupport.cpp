/*
 * Reads asset files back from disk so that tests can judge them by content and not by extension.
 * The byte-level checks load the whole file through readBytes and look at fixed offsets, while
 * pictures and sounds go through SDL_image and SDL_mixer. Failures come back as an empty optional,
 * a null surface, or an empty vector with an error text, so a caller checks the result before
 * using it.
 */
#include "AssetTestSupport.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace assets {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The binary signatures are tried before the looser tests: JSON is printable too, so its check on
// the first byte has to come before the Text fallback.
std::optional<Kind> sniff(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    const std::string b = readBytes(path);
    // The length is checked before the compare, so short files simply fail to match. "WAVE" at
    // offset 8 needs at least 12 bytes.
    auto starts = [&](const char* magic, size_t n, size_t at = 0) {
        return b.size() >= at + n && std::memcmp(b.data() + at, magic, n) == 0;
    };
    if (starts("\x89PNG\r\n\x1a\n", 8)) return Kind::Png;
    if (starts("RIFF", 4) && starts("WAVE", 4, 8)) return Kind::Wav;
    if (starts("ID3", 3)) return Kind::Mp3;
    // A frame starts with eleven set bits: 0xff, then a byte whose top three bits are set. For
    // 0xfb, 0xfb & 0xe0 is 0xe0, so it matches.
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xff && (static_cast<unsigned char>(b[1]) & 0xe0) == 0xe0)
        return Kind::Mp3;   // an MPEG audio frame header
    if (starts("\x00\x01\x00\x00", 4) || starts("OTTO", 4) || starts("true", 4)) return Kind::Font;
    if (!b.empty() && b[0] == '{') return Kind::Json;
    bool printable = !b.empty();
    // Bytes from 0x80 up pass because c is unsigned, which lets UTF-8 text count as printable; one
    // zero byte rules the file out.
    for (unsigned char c : b) printable = printable && (c >= 0x20 || c == '\n' || c == '\r' || c == '\t');
    if (printable) return Kind::Text;
    return std::nullopt;
}

std::string sniffedName(const std::filesystem::path& path) {
    if (const std::optional<Kind> kind = sniff(path)) return gen::kindName(*kind);
    return std::filesystem::is_regular_file(path) ? "unknown" : "missing";
}

std::optional<Size> pngSize(const std::filesystem::path& path) {
    const std::string b = readBytes(path);
    // 24 bytes cover the 8-byte signature, the chunk's length and type, and the width and height
    // at offsets 16 and 20.
    if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    return Size{static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

Picture::Picture(const std::filesystem::path& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        // One fixed 32-bit format lets rgba() read 4 bytes per pixel whatever the file's own
        // format. The copy belongs to this object; the loaded surface is freed here.
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(loaded);
    }
}

Picture::~Picture() {
    if (surface) SDL_FreeSurface(surface);
}

uint32_t Picture::rgba(int x, int y) const {
    // Outside the picture, or with none loaded, the answer is 0, which also reads as alpha 0.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    // Rows are pitch bytes apart, which can be more than w * 4.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t v;
    std::memcpy(&v, row + x * 4, 4);
    return v;
}

std::vector<int16_t> decodeSound(const std::filesystem::path& path, std::string& error) {
    // No sound card is needed: the dummy driver still gives SDL_mixer a device format to decode into.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The device must be open before the load, because Mix_LoadWAV converts to the open device's
    // format, requested here as 16-bit mono.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        error = std::string("audio: ") + Mix_GetError();
        return {};
    }
    std::vector<int16_t> samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
        // alen counts bytes, so half of it is the sample count. The samples are copied out before
        // the chunk that owns them is freed.
        samples.assign(reinterpret_cast<int16_t*>(chunk->abuf), reinterpret_cast<int16_t*>(chunk->abuf) + chunk->alen / 2);
        Mix_FreeChunk(chunk);
    } else {
        error = std::string("decode: ") + Mix_GetError();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return samples;
}

}  // namespace assets
