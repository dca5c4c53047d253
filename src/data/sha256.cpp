/*
 * Computes the SHA-256 hash of a byte string as 64 lowercase hexadecimal digits. The whole 64-byte
 * blocks are compressed straight from the input, then the remaining bytes are padded into a buffer
 * and compressed onto the same eight-word state, which is printed last. The compression has a
 * portable form and one using x86 SHA instructions; both give the same state, and a flag passed
 * down from the public functions chooses between them.
 */
#include "data/sha256.h"

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KELVORO_SHA_EXTENSIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

// Indexed by round; the vector code loads four neighbours at a time, so the order and the lack of
// gaps matter.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

using State = std::array<std::uint32_t, 8>;

// `n` must be 1 to 31, since 0 would shift left by 32, which is undefined.
constexpr std::uint32_t RotateRight(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void Compress(State& state, const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Words are read with the highest byte first whatever the machine's order: bytes 00 00 01
        // 02 give 0x00000102. Each byte is widened to unsigned before the shift, so one of 0x80 or
        // more does not run into a sign bit.
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        // Each word needs only earlier ones: word 16 comes from words 0, 1, 9 and 14. Sums wrap at
        // 32 bits, as the hash requires.
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The bindings name a copy, so `state` keeps its old values for the addition after the rounds.
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
        const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        // The shift runs from `h` down, so that each value is passed on before it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const State added = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] += added[i];
    }
}

#ifdef KELVORO_SHA_EXTENSIONS

// Whether the processor has the SHA extensions, and SSSE3 and SSE4.1 that go with them.
bool HasShaExtensions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Leaf 1 reports SSSE3 in bit 9 and SSE4.1 in bit 19 of ECX.
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & (1u << 9)) == 0 || (c & (1u << 19)) == 0) {
        return false;
    }
    // Leaf 7 reports the SHA extensions in bit 29 of EBX; the call returns 0 where the processor
    // has no such leaf.
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & (1u << 29)) != 0;
}

// The blocks compressed by the processor's SHA extensions, several times faster: the history
// hashes each report's page as it reads the folder. The state is kept as ABEF and CDGH, as the
// instructions take it; each group of four rounds takes the next four words of the schedule.
__attribute__((target("sha,ssse3,sse4.1"))) void CompressBlocks(State& state,
                                                                const unsigned char* data,
                                                                std::size_t blocks) {
    // Reverses the bytes within each 32-bit lane, as the words of a block are big-endian and the
    // lanes little-endian.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    const __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<__m128i*>(&state[0])),
                                           0xB1);  // CDAB
    const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<__m128i*>(&state[4])),
                                           0x1B);  // EFGH
    // Joins the upper half of EFGH to the lower half of CDAB, which gives ABEF; the blend below
    // joins the other two halves to CDGH. Letters run from the highest lane to the lowest.
    __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);
    for (std::size_t block = 0; block < blocks; ++block, data += 64) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i words[4];
#pragma GCC unroll 16
        for (int group = 0; group < 16; ++group) {
            // The four vectors form a ring of the latest 16 schedule words, so group 4 finds words
            // 16 to 19 where words 0 to 3 were.
            __m128i& current = words[group % 4];
            if (group < 4) {
                current = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)),
                    byteOrder);
            }
            __m128i message = _mm_add_epi32(
                current,
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRoundConstants[4 * group])));
            // Two rounds use the two low lanes of `message`. The result is the new ABEF while the
            // old ABEF serves as CDGH, so the variables swap roles here and swap back at the
            // second call.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            // Finishes the words of the following group: group 3 makes words 16 to 19, adding
            // words 9 to 12 and then the part that depends on words 14 to 17. Group 15 has no
            // successor.
            if (group >= 3 && group < 15) {
                __m128i& next = words[(group + 1) % 4];
                next = _mm_add_epi32(next, _mm_alignr_epi8(current, words[(group + 3) % 4], 4));
                next = _mm_sha256msg2_epu32(next, current);
            }
            // Brings the two upper lanes down for the other two rounds.
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
            // Starts the words needed three groups later, overwriting the previous group's vector.
            // It must come after the step above, which still reads that vector unchanged. Group 12
            // starts the last four words, 60 to 63.
            if (group >= 1 && group <= 12) {
                __m128i& before = words[(group + 3) % 4];
                before = _mm_sha256msg1_epu32(before, current);
            }
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    // Undoes the arrangement made at the start, so that `state` again holds a to h in memory
    // order.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

#endif

// `fast` may be true only where HasShaExtensions is, or the processor meets instructions it does
// not know. No blocks leave the state as it was.
void CompressBlocks(State& state, const unsigned char* data, std::size_t blocks,
                    [[maybe_unused]] bool fast) {
#ifdef KELVORO_SHA_EXTENSIONS
    if (fast) {
        CompressBlocks(state, data, blocks);
        return;
    }
#endif
    for (std::size_t block = 0; block < blocks; ++block) {
        Compress(state, data + 64 * block);
    }
}

// The hash of the bytes, by the processor's SHA extensions where `fast` is true.
std::string Sha256Of(std::string_view bytes, bool fast) {
    State state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // For 130 bytes this is 128: two blocks are compressed in place and 2 bytes go to the tail.
    const std::size_t whole = bytes.size() / 64 * 64;
    CompressBlocks(state, data, whole / 64, fast);
    // The rest, the bit 1, zeros and the length in bits fill one or two last blocks.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = bytes.size() - whole;
    for (std::size_t i = 0; i < rest; ++i) {
        tail[i] = data[whole + i];
    }
    tail[rest] = 0x80;
    // The marker byte and the 8 bytes of length must fit after the rest. With 55 bytes they fill
    // one block exactly; with 56 a second is needed.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (std::size_t i = 0; i < 8; ++i) {
        // The length goes in with its highest byte first: for 3 bytes, `bits` is 24 and lands in
        // tail[63], with zeros before it.
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    CompressBlocks(state, tail.data(), tailSize / 64, fast);

    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const std::uint32_t word : state) {
        // The highest four bits come first and zeros are kept, so each word gives eight digits:
        // 0x0000000a becomes "0000000a".
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex += kHexDigits[(word >> shift) & 0xF];
        }
    }
    return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
#ifdef KELVORO_SHA_EXTENSIONS
    // The processor is asked once, at the first call; later calls reuse the answer, and the
    // initialisation of a local static is thread-safe.
    static const bool fast = HasShaExtensions();
#else
    constexpr bool fast = false;
#endif
    return Sha256Of(bytes, fast);
}

// Gives the same digits as Sha256Hex without asking what the processor can do.
std::string Sha256HexPortable(std::string_view bytes) {
    return Sha256Of(bytes, false);
}
