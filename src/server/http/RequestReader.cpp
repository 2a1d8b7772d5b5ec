/*
 * Parses one request step by step from bytes that may be split anywhere. Each call of `Take` adds
 * to `pending` and runs the step that `part` names until one lacks bytes or `state` leaves Going.
 * The head comes first and decides how the body is read: by a fixed length, or by chunks that go
 * round size, data and end until a chunk of size 0 leads to the trailer. The steps move `used`
 * forward over what they have read, and the bytes before it are dropped only at the end of the
 * call. A refusal is final, as is a finished request.
 */
#include "server/http/RequestReader.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Server {
namespace {

/// Hexadecimal digits of a chunk's size: more would be more than any body that the host keeps, many times over.
constexpr std::size_t kMaxChunkSizeDigits = 15;
/// Decimal digits of a Content-Length, within what 64 bits hold.
constexpr std::size_t kMaxLengthDigits = 18;
/// A chunk's size line, with room for extensions, which are ignored.
constexpr std::size_t kMaxChunkLineBytes = 1024;
/// The longest method that a request line could start with before the reader calls it something other than HTTP.
constexpr std::size_t kMaxMethodBytes = 32;
/// The method, the version and the spaces between, beside the target.
constexpr std::size_t kMaxRequestLineBytes = RequestReader::kMaxTargetBytes + kMaxMethodBytes + 16;
/// HEAD is answered as the GET that it stands for.
constexpr std::array kMethods = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};
constexpr std::string_view kNotARequestLine = "The request line is not \"METHOD /path HTTP/1.1\".";

bool IsSameWord(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values other than EOF, which bytes from 0x80 up
    // become where char is signed.
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

/// The characters of a method's name, and of a header's.
bool IsTokenCharacter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

/// Bytes that no line of a head may hold: a NUL, and a CR that does not end the line.
bool HasForbiddenByte(std::string_view line) {
    // The length is given because the text holds a NUL, at which it would otherwise end, leaving
    // only the CR to look for.
    return line.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The whole text as a number in that base, or nothing.
std::optional<std::uint64_t> ParseDigits(std::string_view text, int base, std::size_t mostDigits) {
    std::uint64_t value = 0;
    if (text.empty() || text.size() > mostDigits) return std::nullopt;
    // For an unsigned value from_chars takes no sign, space or "0x", and it stops at the first
    // character that is no digit. "12a" in base 10 therefore ends early, and the check of `end`
    // turns it down. With at most 18 decimal or 15 hexadecimal digits the value fits in 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

EReading RequestReader::Take(std::string_view bytes) {
    if (state != EReading::Going) return state;
    hasStarted = hasStarted || !bytes.empty();
    pending.append(bytes);
    bool isFed = true;
    while (state == EReading::Going && isFed) {
        switch (part) {
            case EPart::Head: isFed = TakeHead(); break;
            case EPart::FixedBody:
                // A request without a body comes here with `bodyLeft` at 0, takes nothing and is
                // finished in the same call that completed its head.
                TakeBodyBytes(bodyLeft);
                if (bodyLeft == 0) Finish();
                isFed = state != EReading::Going;
                break;
            case EPart::ChunkSize: isFed = TakeChunkSize(); break;
            case EPart::ChunkData:
                TakeBodyBytes(bodyLeft);
                // When the chunk would make the body too long, nothing is taken and `bodyLeft`
                // stays above 0, so the step does not move on.
                isFed = bodyLeft == 0;
                if (isFed) part = EPart::ChunkEnd;
                break;
            case EPart::ChunkEnd: isFed = TakeChunkEnd(); break;
            case EPart::Trailer: isFed = TakeTrailer(); break;
        }
    }
    // Erasing waits until the loop is over, because the steps hold offsets and views into
    // `pending`. `headScanned` is an offset into the same text and has to move back with it.
    pending.erase(0, used);
    headScanned -= std::min(headScanned, used);
    used = 0;
    return state;
}

std::optional<std::string_view> RequestReader::NextLine(std::size_t most, int status, std::string_view tooLong) {
    const auto end = pending.find('\n', used);
    // `most` counts the CR but not the LF. A line that has not ended is refused too, as soon as
    // more than `most` bytes of it have come, so `pending` does not grow while waiting for its
    // end.
    if (end == std::string::npos || end - used > most) {
        if (pending.size() - used > most) Refuse(status, std::string(tooLong));
        return std::nullopt;
    }
    // The view points into `pending` and holds only until `Take` erases the used bytes.
    std::string_view line(pending.data() + used, end - used);
    used = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool RequestReader::TakeHead() {
    // Scans on from where the last bytes ended, so that a head sent a byte at a time is not read again each time.
    for (std::size_t lineStart = headScanned;;) {
        const auto end = pending.find('\n', lineStart);
        // Without a line end `end` is npos, the largest value, so the minimum is the end of what
        // has come.
        const std::size_t lineEnd = std::min(end, pending.size());
        // The first line is judged again with each new piece until it is whole; later lines wait
        // for the end of the head.
        if (lineStart == used) CheckRequestLineStart(std::string_view(pending).substr(used, lineEnd - used));
        // Measured from the start of the head, with the unfinished line, so that many short lines
        // and one endless line meet the same limit.
        if (state == EReading::Going && lineEnd - used > kMaxHeadBytes) {
            Refuse(431, fmt::format("The request's head is longer than {} KiB.", kMaxHeadBytes / 1024));
        }
        if (state != EReading::Going || end == std::string::npos) {
            headScanned = lineStart;
            return false;
        }
        const std::string_view line(pending.data() + lineStart, end - lineStart);
        // A blank line ends the head only when another line came before it.
        if ((line.empty() || line == "\r") && lineStart != used) {
            ReadHead(std::string_view(pending.data() + used, lineStart - used));
            // Also done after a refusal; the loop in `Take` then stops because of `state`.
            used = end + 1;
            headScanned = 0;
            if (state == EReading::Going) StartBody();
            return true;
        }
        lineStart = end + 1;
    }
}

void RequestReader::CheckRequestLineStart(std::string_view start) {
    const auto methodEnd = static_cast<std::size_t>(std::ranges::find_if_not(start, IsTokenCharacter) - start.begin());
    const bool isMethodEnded = methodEnd < start.size();
    // "GE" passes, since the method may still go on, and so does "GET ". A control character in
    // the first place gives a `methodEnd` of 0 and is refused at once, as is a token of 33
    // characters.
    if (methodEnd > kMaxMethodBytes || (isMethodEnded && (methodEnd == 0 || start[methodEnd] != ' '))) {
        return Refuse(400, std::string(kNotARequestLine));
    }
    if (start.size() > kMaxRequestLineBytes) {
        Refuse(414, fmt::format("The request's target is longer than {} KiB.", kMaxTargetBytes / 1024));
    }
}

void RequestReader::ReadHead(std::string_view head) {
    bool isFirst = true;
    // Stops at the first refusal, so that a later line cannot replace its status and reason.
    while (!head.empty() && state == EReading::Going) {
        std::string_view line = head.substr(0, head.find('\n'));
        head.remove_prefix(std::min(head.size(), line.size() + 1));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The CR of the line's end is already gone, so one that is still here stands inside the
        // line, as in "a\rb".
        if (HasForbiddenByte(line)) return Refuse(400, "The request's head holds a NUL or a CR that ends no line.");
        if (isFirst) {
            ReadRequestLine(line);
        } else {
            ReadHeader(line);
        }
        isFirst = false;
    }
    if (state == EReading::Going) CheckHost();
}

void RequestReader::ReadRequestLine(std::string_view line) {
    const auto firstSpace = line.find(' ');
    const auto lastSpace = line.rfind(' ');
    // One space, or none, leaves no room for three parts. Further spaces end up inside the target,
    // as it runs from the first space to the last, and are refused below.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        return Refuse(400, std::string(kNotARequestLine));
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if ((version != "HTTP/1.1" && version != "HTTP/1.0") || target.empty() ||
        target.find(' ') != std::string_view::npos) {
        return Refuse(400, std::string(kNotARequestLine));
    }
    // Method names are compared with their case, so "get" is answered with 501.
    if (std::ranges::find(kMethods, method) == kMethods.end()) {
        return Refuse(501, fmt::format("The method \"{}\" is not one that this server answers.", method.substr(0, 16)));
    }
    isVersion11 = version == "HTTP/1.1";
    isHead = method == "HEAD";
    // From here on a HEAD request is a GET to everything but `IsHead`.
    request.method = isHead ? "GET" : method;
    ReadTarget(target);
}

void RequestReader::ReadTarget(std::string_view target) {
    // The absolute form, which a proxy would send, names the host itself, and may leave out the path.
    constexpr std::string_view kScheme = "http://";
    if (target.size() > kScheme.size() && IsSameWord(target.substr(0, kScheme.size()), kScheme)) {
        target.remove_prefix(kScheme.size());
        targetAuthority = target.substr(0, target.find_first_of("/?"));
        target.remove_prefix(targetAuthority->size());
    } else if (!target.starts_with('/')) {
        return Refuse(400, std::string(kNotARequestLine));
    }
    const std::string_view path = target.substr(0, target.find('?'));
    // The query is cut off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?c=1" gives the path "a?b" and the query text "?c=1". The false keeps a plus sign as
    // it is, where a query would read it as a space.
    request.path = httplib::detail::decode_url(std::string(path.substr(path.empty() ? 0 : 1)), false);
    request.queryText = target.substr(path.size());
    if (!request.queryText.empty()) {
        httplib::Params params;
        httplib::detail::parse_query_text(request.queryText.substr(1), params);
        // Inserting into a map does not overwrite, so of a repeated name the first value inserted
        // stays.
        request.query.insert(params.begin(), params.end());
    }
}

void RequestReader::ReadHeader(std::string_view line) {
    constexpr std::string_view kScheme = "Bearer ";
    if (line.starts_with(' ') || line.starts_with('\t')) return Refuse(400, "A header goes on over two lines.");
    const auto colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    // A space before the colon is no token character, so "Host : x" is refused.
    if (colon == std::string_view::npos || name.empty() || !std::ranges::all_of(name, IsTokenCharacter)) {
        return Refuse(400, "A header line is not \"Name: value\".");
    }
    const std::string_view value = Trim(line.substr(colon + 1));
    if (IsSameWord(name, "Host")) {
        // Counted, not just stored, so that `CheckHost` can refuse a repeated header whose values
        // might differ. Content-Length is counted for the same reason, for `StartBody`.
        ++hosts;
        host = value;
    } else if (IsSameWord(name, "Content-Length")) {
        ++contentLengths;
        contentLength = value;
    } else if (IsSameWord(name, "Transfer-Encoding")) {
        // Repeated headers are joined as one list: "gzip" and then "chunked" become "gzip,
        // chunked", which `StartBody` refuses because it is not "chunked" alone.
        transferEncoding += transferEncoding.empty() ? value : fmt::format(", {}", value);
    } else if (IsSameWord(name, "Expect")) {
        expect = value;
    } else if (IsSameWord(name, "Authorization") && request.bearer.empty() && value.starts_with(kScheme)) {
        request.bearer = value.substr(kScheme.size());
    }
}

/// Only this machine's own names for the server are taken, so that a web page whose address has been pointed at the
/// loopback address cannot reach it from the player's browser.
void RequestReader::CheckHost() {
    // Holds for a target in absolute form too, though its own authority is then the one that is
    // compared.
    if (hosts != 1 || host.empty()) return Refuse(400, "The request must name its host once, in a Host header.");
    const std::string_view authority = targetAuthority ? *targetAuthority : host;
    const auto portStart = authority.rfind(':');
    // In a bare "[::1]" the last colon belongs to the address. "[::1]:8080" does not end with the
    // bracket, and splits into "[::1]" and 8080.
    const bool hasPort = portStart != std::string_view::npos && !authority.ends_with(']');
    const std::string_view name = authority.substr(0, hasPort ? portStart : authority.size());
    // No port means 80, the default of HTTP. A port that is not a number, or is empty as in
    // "localhost:", gives an empty optional, which equals no port and so is refused.
    const auto givenPort =
        hasPort ? ParseDigits(authority.substr(portStart + 1), 10, 5) : std::optional<std::uint64_t>(80);
    const bool isOwnName = name == "127.0.0.1" || name == "[::1]" || IsSameWord(name, "localhost");
    if (!isOwnName || givenPort != static_cast<std::uint64_t>(port)) {
        Refuse(421, fmt::format("This server answers only for 127.0.0.1:{}.", port));
    }
}

void RequestReader::StartBody() {
    part = EPart::FixedBody;
    if (!transferEncoding.empty()) {
        // The two could disagree on where the body ends.
        if (contentLengths > 0) return Refuse(400, "The request has both a Content-Length and a Transfer-Encoding.");
        if (!IsSameWord(transferEncoding, "chunked")) {
            return Refuse(501, "The only Transfer-Encoding read here is chunked, once.");
        }
        part = EPart::ChunkSize;
    } else if (contentLengths > 1) {
        return Refuse(400, "The Content-Length is given more than once.");
    } else if (contentLengths == 1) {
        const auto length = ParseDigits(contentLength, 10, kMaxLengthDigits);
        if (!length) return Refuse(400, "The Content-Length is not a number of bytes.");
        // Refused from the header alone, before the body has to come.
        if (*length > kMaxBodyBytes) return RefuseLongBody();
        bodyLeft = *length;
    }
    // Only a client of HTTP/1.1 knows to wait for it.
    isContinueAsked = isVersion11 && IsSameWord(expect, "100-continue") && (part == EPart::ChunkSize || bodyLeft > 0);
}

void RequestReader::TakeBodyBytes(std::uint64_t most) {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(most, pending.size() - used));
    // Counts the bytes that have come, over all chunks so far, and not the size that a chunk
    // announces. `count` is at most what `pending` holds, so the sum cannot overflow.
    if (request.body.size() + count > kMaxBodyBytes) return RefuseLongBody();
    request.body.append(pending, used, count);
    used += count;
    bodyLeft -= count;
}

void RequestReader::RefuseLongBody() {
    Refuse(413, fmt::format("The request's body is longer than {} KiB.", kMaxBodyBytes / 1024));
}

bool RequestReader::TakeChunkSize() {
    const auto line = NextLine(kMaxChunkLineBytes, 400, "A chunk's size line is too long.");
    if (!line) return false;
    // Extensions after the semicolon are cut off: "1A;x=y" gives 26. An empty line has no digits
    // and is refused.
    const auto size = ParseDigits(Trim(line->substr(0, line->find(';'))), 16, kMaxChunkSizeDigits);
    if (!size) {
        Refuse(400, "A chunk's size is not a hexadecimal number.");
        return false;
    }
    bodyLeft = *size;
    part = bodyLeft == 0 ? EPart::Trailer : EPart::ChunkData;
    return true;
}

bool RequestReader::TakeChunkEnd() {
    // The one byte allowed is the CR. Data that goes on by two bytes or more is refused here, and
    // a single extra byte before an LF by the check for an empty line.
    const auto line = NextLine(1, 400, "A chunk is longer than its size says.");
    if (!line) return false;
    if (!line->empty()) {
        Refuse(400, "A chunk is longer than its size says.");
        return false;
    }
    part = EPart::ChunkSize;
    return true;
}

bool RequestReader::TakeTrailer() {
    // The limit is for the whole trailer, not for each line. The count can pass it by a byte or
    // two, since two are added for each line end, and without the minimum the subtraction would
    // wrap round to a huge room.
    const std::size_t room = kMaxHeadBytes - std::min(kMaxHeadBytes, trailerBytes);
    const auto line = NextLine(room, 431, "The request's trailer is too long.");
    if (!line) return false;
    if (HasForbiddenByte(*line)) {
        Refuse(400, "The request's trailer holds a NUL or a CR that ends no line.");
        return false;
    }
    trailerBytes += line->size() + 2;
    // Trailer lines are checked and dropped; the blank one ends the request.
    if (line->empty()) Finish();
    return true;
}

void RequestReader::Finish() {
    state = EReading::Done;
    // Only the routes that change something read a body.
    if (request.method == "GET") request.body.clear();
}

void RequestReader::Refuse(int status, std::string reason) {
    // This only records the refusal, so a caller with steps left has to return or look at `state`
    // before it goes on.
    state = EReading::Refused;
    refusedStatus = status;
    problem = std::move(reason);
}

}  // namespace Server
