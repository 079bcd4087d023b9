#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Reads little-endian records field by field; every read checks the remaining bytes.
// After the first failed read every further read fails too.
class LeserLE {
public:
    explicit LeserLE(std::span<const std::uint8_t> daten) : daten_(daten) {}

    bool U8(std::uint8_t& v);
    bool I8(std::int8_t& v);
    bool Bool(bool& v);   // any non-zero byte is true
    bool U16(std::uint16_t& v);
    bool I16(std::int16_t& v);
    bool U32(std::uint32_t& v);
    bool I32(std::int32_t& v);
    bool U64(std::uint64_t& v);
    bool F32(float& v);
    bool F64(double& v);
    bool Real48(double& v);
    bool Extended(long double& v);
    // Short string of fixed length; fails when the length byte exceeds the field. Result in UTF-8.
    bool KurzText(std::string& utf8, std::size_t feld);
    bool Bytes(void* p, std::size_t n);
    bool Ueberspringe(std::size_t n);

    std::size_t Rest() const { return ok_ ? daten_.size() - pos_ : 0; }
    std::size_t Position() const { return pos_; }
    bool Ok() const { return ok_; }
    bool AmEnde() const { return ok_ && pos_ == daten_.size(); }

private:
    bool Nimm(std::size_t n, const std::uint8_t*& p);

    std::span<const std::uint8_t> daten_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace platform
