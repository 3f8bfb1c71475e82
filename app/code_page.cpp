#include "app/code_page.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvala {

namespace {

// Bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which
// are read as the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
        if (kHigh[i] == 0 && c == 0x80 + i)
            return static_cast<char>(c);
    }
    return '?';
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    appendWindows1252(out, text);
    return out;
}

namespace {

#if defined(__SSE2__)
// Narrows `count` (8 or 16) characters at s to d when they are all ASCII; false
// (nothing written) otherwise.
template <int count>
bool narrowAscii(const char16_t *s, char *d)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
    const __m128i b = count == 16 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + 8)) : a;
    const __m128i outside = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(outside, _mm_setzero_si128())) != 0xFFFF)
        return false;
    const __m128i narrowed = _mm_packus_epi16(a, b);
    if constexpr (count == 16)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d), narrowed);
    else
        _mm_storel_epi64(reinterpret_cast<__m128i *>(d), narrowed);
    return true;
}

// Encodes n >= count characters in blocks of `count`, the last block overlapping
// the one before rather than leaving a tail; a block holding anything but ASCII
// goes character by character.
template <int count>
void encodeBlocks(const char16_t *s, char *d, qsizetype n)
{
    for (qsizetype i = 0; i < n;) {
        const qsizetype block = std::min(i, n - count);
        if (!narrowAscii<count>(s + block, d + block)) {
            for (qsizetype j = block; j < block + count; ++j)
                d[j] = encodeOne(s[j]);
        }
        i = block + count;
    }
}
#endif

} // namespace

char *encodeWindows1252(QStringView text, char *to)
{
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
#if defined(__SSE2__)
    // Nearly all generated text is ASCII, narrowed here 16 or 8 characters at a time.
    if (n >= 16) {
        encodeBlocks<16>(s, to, n);
        return to + n;
    }
    if (n >= 8) {
        encodeBlocks<8>(s, to, n);
        return to + n;
    }
#endif
    for (qsizetype i = 0; i < n; ++i)
        to[i] = s[i] < 0x80 ? static_cast<char>(s[i]) : encodeOne(s[i]);
    return to + n;
}

void appendWindows1252(QByteArray &out, QStringView text)
{
    // Filled in place: generated files run to millions of lines.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    encodeWindows1252(text, out.data() + start);
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] != 0)
            out.append(QChar(kHigh[u - 0x80]));
        else
            out.append(QChar(u));
    }
    return out;
}

} // namespace orvala
