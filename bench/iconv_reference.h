#pragma once

// The reference the data benchmarks are measured against: converting a league file's bytes from
// code page 932 to UTF-8 with iconv alone, the file read beforehand.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

inline std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void IconvOnly(benchmark::State& state, const std::string& path) {
    std::string bytes = ReadBytes(path);
    std::string utf8(bytes.size() * 2, '\0');
    iconv_t converter = iconv_open("UTF-8", "CP932");
    for (auto _ : state) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        char* in = bytes.data();
        std::size_t inLeft = bytes.size();
        char* out = utf8.data();
        std::size_t outLeft = utf8.size();
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            state.SkipWithError("sample does not convert");
            break;
        }
        benchmark::DoNotOptimize(utf8.data());
        benchmark::ClobberMemory();
    }
    iconv_close(converter);
}
