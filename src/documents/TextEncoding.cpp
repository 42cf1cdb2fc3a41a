#include "documents/TextEncoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

// Characters of bytes 0x80..0x9F. The five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, as
// Windows itself decodes them, so every byte survives a read and a write.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int Windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighTable.size()); ++i) {
        if (HighTable[i] == c)
            return 0x80 + i;
    }
    return -1;
}

bool NarrowByTable(const char16_t* src, char* dest, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        const int b = Windows1252Byte(src[i]);
        if (b < 0)
            return false;
        dest[i] = char(b);
    }
    return true;
}

#ifdef __SSE2__
// Writes eight characters that are each their own byte (at most 0xFF and
// outside 0x80..0x9F); false, with nothing written, when one is not.
bool Narrow8(const char16_t* src, char* dest)
{
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i wide = _mm_and_si128(chars, _mm_set1_epi16(short(0xFF00)));
    const __m128i c1 =
        _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(short(0xFFE0))), _mm_set1_epi16(0x80));
    const __m128i other = _mm_or_si128(wide, c1);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(other, _mm_setzero_si128())) != 0xFFFF)
        return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest), _mm_packus_epi16(chars, chars));
    return true;
}
#endif

constexpr std::uint64_t HighBits = 0x8080808080808080ULL;

// Length of the leading run of ASCII bytes, 64 or eight at a time.
qsizetype AsciiPrefix(const unsigned char* p, qsizetype n)
{
    qsizetype i = 0;
#ifdef __SSE2__
    for (; i + 64 <= n; i += 64) {
        const auto* q = reinterpret_cast<const __m128i*>(p + i);
        const __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_loadu_si128(q), _mm_loadu_si128(q + 1)),
                         _mm_or_si128(_mm_loadu_si128(q + 2), _mm_loadu_si128(q + 3)));
        if (_mm_movemask_epi8(any) != 0)
            break;
    }
#endif
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & HighBits)
            break;
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// Whether a byte is one of 0x80..0x9F (bit 7 set, bits 6 and 5 clear), eight
// at a time: most texts hold none.
bool HasC1Bytes(const unsigned char* p, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & ~(word << 1) & ~(word << 2) & HighBits)
            return true;
    }
    for (; i < n; ++i) {
        if ((p[i] & 0xE0) == 0x80)
            return true;
    }
    return false;
}

bool StartsWithBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

}  // namespace

bool IsAscii(QByteArrayView bytes)
{
    return AsciiPrefix(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
           == bytes.size();
}

bool IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        i += AsciiPrefix(p + i, n - i);
        if (i >= n)
            break;
        const unsigned char b = p[i];
        int extra;
        char32_t cp;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;  // continuation byte out of place, overlong lead or beyond U+10FFFF
        }
        if (n - i <= extra)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = p[i + k];
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString FromWindows1252(QByteArrayView bytes)
{
    // Windows-1252 is Latin-1 but for the bytes 0x80..0x9F.
    QString text = QString::fromLatin1(bytes);
    if (!HasC1Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        return text;
    char16_t* chars = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((chars[i] & 0xFFE0) == 0x80)
            chars[i] = HighTable[chars[i] - 0x80];
    }
    return text;
}

bool WriteWindows1252(QStringView text, char* dest)
{
    const auto* src = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
#ifdef __SSE2__
    if (n >= 8) {
        // Eight characters at a time; the last eight may overlap the ones
        // before, which only writes the same bytes again.
        for (qsizetype i = 0;; i += 8) {
            i = std::min(i, n - 8);
            if (!Narrow8(src + i, dest + i) && !NarrowByTable(src + i, dest + i, 8))
                return false;
            if (i + 8 >= n)
                return true;
        }
    }
#endif
    // Short texts: copied as if ASCII, then through the table if they are not.
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        any |= src[i];
        dest[i] = char(src[i]);
    }
    return any < 0x80 || NarrowByTable(src, dest, n);
}

TextCodec DetectCodec(QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return TextCodec::Ascii;
    return IsValidUtf8(bytes) ? TextCodec::Utf8 : TextCodec::Windows1252;
}

QString DecodeText(QByteArrayView bytes, TextCodec codec)
{
    switch (codec) {
    case TextCodec::Ascii:
        return QString::fromLatin1(bytes);
    case TextCodec::Utf8:
        // QString::fromUtf8 drops a byte-order mark it starts with; here it is
        // a character of the text like any other.
        if (StartsWithBom(bytes))
            return QStringDecoder(QStringDecoder::Utf8,
                                  QStringDecoder::Flag::ConvertInitialBom)(bytes);
        return QString::fromUtf8(bytes);
    case TextCodec::Windows1252:
        return FromWindows1252(bytes);
    }
    return QString();
}

QString DecodeProjectText(QByteArrayView bytes)
{
    const TextCodec codec = DetectCodec(bytes);
    if (codec == TextCodec::Utf8 && StartsWithBom(bytes))
        bytes = bytes.sliced(3);
    return DecodeText(bytes, codec);
}

QByteArray EncodeProjectText(const QString& text)
{
    QByteArray narrow(text.size(), Qt::Uninitialized);
    // 8-bit text that happens to form valid UTF-8 (say "Ã©") would read back as
    // other characters; such text goes out as UTF-8 instead.
    if (WriteWindows1252(text, narrow.data()) && DetectCodec(narrow) != TextCodec::Utf8)
        return narrow;
    QByteArray utf8 = text.toUtf8();
    // The reader drops a leading byte-order mark, so text that itself begins
    // with U+FEFF (a path in PictureNames may) gets a mark in front to keep it.
    if (text.startsWith(QChar(0xFEFF)))
        utf8.prepend("\xEF\xBB\xBF");
    return utf8;
}

}  // namespace quorvane
