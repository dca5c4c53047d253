#pragma once

// One iconv conversion, for the generator of the code page 932 table and the test that checks the
// table against iconv: the only places that still call iconv.

#include <iconv.h>

#include <array>
#include <stdexcept>
#include <string>

class IconvConverter {
  public:
    IconvConverter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~IconvConverter() { iconv_close(descriptor_); }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // A few characters converted whole, or nothing when iconv refuses any of them.
    std::string operator()(std::string input) {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = input.data();
        std::size_t inLeft = input.size();
        std::array<char, 16> out{};
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(descriptor_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return "";
        }
        return std::string(out.data(), outPtr);
    }

  private:
    iconv_t descriptor_;
};
