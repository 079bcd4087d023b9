#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Writes little-endian records field by field into a byte buffer.
class SchreiberLE {
public:
    void U8(std::uint8_t v) { daten_.push_back(v); }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void U16(std::uint16_t v);
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v);
    void F32(float v);
    void F64(double v);
    // Turbo Pascal's 6-byte Real.
    void Real48(double v);
    // 10-byte x87 Extended.
    void Extended(long double v);
    // Short string of fixed length: one length byte, then `feld` bytes in Windows-1252
    // (text given as UTF-8; cut to the field, the rest filled with zeros).
    void KurzText(std::string_view utf8, std::size_t feld);
    void Bytes(const void* p, std::size_t n);
    void Nullen(std::size_t n) { daten_.insert(daten_.end(), n, 0); }

    const std::vector<std::uint8_t>& Daten() const { return daten_; }
    std::vector<std::uint8_t> Nimm() { return std::move(daten_); }
    std::size_t Groesse() const { return daten_.size(); }

private:
    std::vector<std::uint8_t> daten_;
};

} // namespace platform
