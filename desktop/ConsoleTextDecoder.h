#pragma once
#include <cstddef>
#include <string>

namespace desktop {

// Turns the bytes a console program writes into UTF-8 text, chunk by chunk.
// Bytes that are not UTF-8 become U+FFFD; a character cut at the end of a
// chunk is completed by the next one.
class ConsoleTextDecoder {
public:
    void decode(const char* bytes, size_t size, std::string& out);
    // Ends the stream; an unfinished character becomes U+FFFD.
    void finish(std::string& out);

private:
    std::string _pending;
};

}  // namespace desktop
