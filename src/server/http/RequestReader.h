// Reads one HTTP/1.1 request from the bytes of a connection as they come, without waiting for any: the host keeps a
// reader for each connection, and hands the request to a worker only once it is whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/http/Message.h"

namespace Server {

enum class EReading { Going, Done, Refused };

class RequestReader {
public:
    /// A head beyond this is refused; a body beyond `kMaxBodyBytes` is read to its end but not kept.
    static constexpr std::size_t kMaxHeadBytes = std::size_t{16} * 1024;
    static constexpr std::size_t kMaxBodyBytes = std::size_t{512} * 1024;

    /// Takes the next bytes of the connection. Bytes after a whole request are ignored, since a connection carries one.
    EReading Take(std::string_view bytes);
    EReading State() const { return state; }
    bool HasStarted() const { return hasStarted; }

    /// True once, when the head is read and asks to be told to send its body.
    bool TakeContinue() { return std::exchange(isContinueAsked, false); }

    /// The request, once `Done`.
    Request& Taken() { return request; }
    /// One sentence for the caller, once `Refused`.
    const std::string& Problem() const { return problem; }

private:
    enum class EPart { Head, FixedBody, ChunkSize, ChunkData, ChunkEnd, Trailer };

    /// Each returns false when it needs more bytes.
    bool TakeHead();
    bool TakeChunkSize();
    bool TakeChunkEnd();
    bool TakeTrailer();
    void TakeBodyBytes(std::uint64_t most);

    void ReadHead(std::string_view head);
    void ReadRequestLine(std::string_view line);
    void ReadHeader(std::string_view line);
    void StartBody();
    void Finish();
    void Refuse(std::string reason);
    /// The next line of `pending`, without its line end, or nothing when it has not all come. A line longer than
    /// `most` is refused with `tooLong`.
    std::optional<std::string_view> NextLine(std::size_t most, std::string_view tooLong);

    EReading state = EReading::Going;
    EPart part = EPart::Head;
    bool hasStarted = false;
    bool isContinueAsked = false;
    /// Bytes that came but are not yet used.
    std::string pending;
    std::size_t used = 0;
    /// Where the head's unfinished line starts in `pending`.
    std::size_t headScanned = 0;
    std::uint64_t bodyLeft = 0;
    std::size_t trailerBytes = 0;

    Request request;
    std::string contentLength;
    int contentLengths = 0;
    std::string transferEncoding;
    std::string expect;
    std::string problem;
};

}  // namespace Server
