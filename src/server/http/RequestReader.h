// Reads one HTTP/1.1 request from the bytes of a connection as they come, without waiting for any: the host keeps a
// reader for each connection, and hands the request to a worker only once it is whole. What it refuses, it refuses as
// soon as it can tell, with the status that HTTP has for it.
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
    /// A request line, a head or a body beyond these is refused with 414, 431 or 413.
    static constexpr std::size_t kMaxTargetBytes = std::size_t{8} * 1024;
    static constexpr std::size_t kMaxHeadBytes = std::size_t{16} * 1024;
    static constexpr std::size_t kMaxBodyBytes = std::size_t{512} * 1024;

    /// For a server on this loopback port, the only one that its requests may name as their host.
    explicit RequestReader(int port) : port(port) {}

    /// Takes the next bytes of the connection. Bytes after a whole request are ignored, since a connection carries one.
    EReading Take(std::string_view bytes);
    EReading State() const { return state; }
    bool HasStarted() const { return hasStarted; }

    /// True once, when the head is read and asks to be told to send its body.
    bool TakeContinue() { return std::exchange(isContinueAsked, false); }
    /// A HEAD request, which is read and answered as a GET, and whose reply goes without its body.
    bool IsHead() const { return isHead; }

    /// The request, once `Done`.
    Request& Taken() { return request; }
    /// The status of the refusal, and one sentence for the caller, once `Refused`.
    int RefusedStatus() const { return refusedStatus; }
    const std::string& Problem() const { return problem; }

private:
    enum class EPart { Head, FixedBody, ChunkSize, ChunkData, ChunkEnd, Trailer };

    /// Each returns false when it needs more bytes.
    bool TakeHead();
    bool TakeChunkSize();
    bool TakeChunkEnd();
    bool TakeTrailer();
    void TakeBodyBytes(std::uint64_t most);
    void RefuseLongBody();

    /// Judges the request line from its first bytes, so that what is not HTTP at all waits for nothing.
    void CheckRequestLineStart(std::string_view start);
    void ReadHead(std::string_view head);
    void ReadRequestLine(std::string_view line);
    void ReadTarget(std::string_view target);
    void ReadHeader(std::string_view line);
    void CheckHost();
    void StartBody();
    void Finish();
    void Refuse(int status, std::string reason);
    /// The next line of `pending`, without its line end, or nothing when it has not all come. A line longer than
    /// `most` is refused with that status and `tooLong`.
    std::optional<std::string_view> NextLine(std::size_t most, int status, std::string_view tooLong);

    int port;
    EReading state = EReading::Going;
    EPart part = EPart::Head;
    bool hasStarted = false;
    bool isContinueAsked = false;
    bool isHead = false;
    bool isVersion11 = false;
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
    /// The target's own, when it is in absolute form, which then goes before the Host header.
    std::optional<std::string> targetAuthority;
    std::string host;
    int hosts = 0;
    int refusedStatus = 0;
    std::string problem;
};

}  // namespace Server
