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
constexpr std::array kMethods = {"GET", "POST", "PUT", "PATCH", "DELETE"};

bool IsSameWord(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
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
                TakeBodyBytes(bodyLeft);
                if (bodyLeft == 0) Finish();
                isFed = state != EReading::Going;
                break;
            case EPart::ChunkSize: isFed = TakeChunkSize(); break;
            case EPart::ChunkData:
                TakeBodyBytes(bodyLeft);
                isFed = bodyLeft == 0;
                if (isFed) part = EPart::ChunkEnd;
                break;
            case EPart::ChunkEnd: isFed = TakeChunkEnd(); break;
            case EPart::Trailer: isFed = TakeTrailer(); break;
        }
    }
    pending.erase(0, used);
    headScanned -= std::min(headScanned, used);
    used = 0;
    return state;
}

std::optional<std::string_view> RequestReader::NextLine(std::size_t most, std::string_view tooLong) {
    const auto end = pending.find('\n', used);
    if (end == std::string::npos || end - used > most) {
        if (pending.size() - used > most) Refuse(std::string(tooLong));
        return std::nullopt;
    }
    std::string_view line(pending.data() + used, end - used);
    used = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool RequestReader::TakeHead() {
    // Scans on from where the last bytes ended, so that a head sent a byte at a time is not read again each time.
    for (std::size_t lineStart = headScanned;;) {
        const auto end = pending.find('\n', lineStart);
        if (end == std::string::npos || end - used > kMaxHeadBytes) {
            headScanned = lineStart;
            if (std::min(end, pending.size()) - used > kMaxHeadBytes) {
                Refuse(fmt::format("The request's head is longer than {} KiB.", kMaxHeadBytes / 1024));
            }
            return false;
        }
        const std::string_view line(pending.data() + lineStart, end - lineStart);
        if (line.empty() || line == "\r") {
            ReadHead(std::string_view(pending.data() + used, lineStart - used));
            used = end + 1;
            headScanned = 0;
            if (state == EReading::Going) StartBody();
            return true;
        }
        lineStart = end + 1;
    }
}

void RequestReader::ReadHead(std::string_view head) {
    bool isFirst = true;
    while (!head.empty() && state == EReading::Going) {
        std::string_view line = head.substr(0, head.find('\n'));
        head.remove_prefix(std::min(head.size(), line.size() + 1));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (isFirst) {
            ReadRequestLine(line);
        } else {
            ReadHeader(line);
        }
        isFirst = false;
    }
    if (isFirst) Refuse("The request has no request line.");
}

void RequestReader::ReadRequestLine(std::string_view line) {
    const auto firstSpace = line.find(' ');
    const auto lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        return Refuse("The request line is not \"METHOD /path HTTP/1.1\".");
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if ((version != "HTTP/1.1" && version != "HTTP/1.0") || !target.starts_with('/') ||
        target.find(' ') != std::string_view::npos) {
        return Refuse("The request line is not \"METHOD /path HTTP/1.1\".");
    }
    if (std::ranges::find(kMethods, method) == kMethods.end()) {
        return Refuse(fmt::format("The method \"{}\" is not one that this server answers.", method.substr(0, 16)));
    }
    request.method = method;
    const std::string_view path = target.substr(0, target.find('?'));
    request.path = httplib::detail::decode_url(std::string(path.substr(1)), false);
    request.queryText = target.substr(path.size());
    if (!request.queryText.empty()) {
        httplib::Params params;
        httplib::detail::parse_query_text(request.queryText.substr(1), params);
        request.query.insert(params.begin(), params.end());
    }
}

void RequestReader::ReadHeader(std::string_view line) {
    constexpr std::string_view kScheme = "Bearer ";
    if (line.starts_with(' ') || line.starts_with('\t')) return Refuse("A header goes on over two lines.");
    const auto colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    if (colon == std::string_view::npos || name.empty() || name.find_first_of(" \t") != std::string_view::npos) {
        return Refuse("A header line is not \"Name: value\".");
    }
    const std::string_view value = Trim(line.substr(colon + 1));
    if (IsSameWord(name, "Content-Length")) {
        ++contentLengths;
        contentLength = value;
    } else if (IsSameWord(name, "Transfer-Encoding")) {
        transferEncoding += transferEncoding.empty() ? value : fmt::format(", {}", value);
    } else if (IsSameWord(name, "Expect")) {
        expect = value;
    } else if (IsSameWord(name, "Authorization") && request.bearer.empty() && value.starts_with(kScheme)) {
        request.bearer = value.substr(kScheme.size());
    }
}

void RequestReader::StartBody() {
    part = EPart::FixedBody;
    if (!transferEncoding.empty()) {
        if (contentLengths > 0) return Refuse("The request has both a Content-Length and a Transfer-Encoding.");
        if (!IsSameWord(transferEncoding, "chunked")) return Refuse("The only Transfer-Encoding read here is chunked.");
        part = EPart::ChunkSize;
    } else if (contentLengths > 1) {
        return Refuse("The Content-Length is given more than once.");
    } else if (contentLengths == 1) {
        const auto length = ParseDigits(contentLength, 10, kMaxLengthDigits);
        if (!length) return Refuse("The Content-Length is not a number of bytes.");
        bodyLeft = *length;
    }
    isContinueAsked = IsSameWord(expect, "100-continue") && (part == EPart::ChunkSize || bodyLeft > 0);
}

void RequestReader::TakeBodyBytes(std::uint64_t most) {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(most, pending.size() - used));
    request.isOversized = request.isOversized || request.body.size() + count > kMaxBodyBytes;
    if (!request.isOversized) request.body.append(pending, used, count);
    used += count;
    bodyLeft -= count;
}

bool RequestReader::TakeChunkSize() {
    const auto line = NextLine(kMaxChunkLineBytes, "A chunk's size line is too long.");
    if (!line) return false;
    const auto size = ParseDigits(Trim(line->substr(0, line->find(';'))), 16, kMaxChunkSizeDigits);
    if (!size) {
        Refuse("A chunk's size is not a hexadecimal number.");
        return false;
    }
    bodyLeft = *size;
    part = bodyLeft == 0 ? EPart::Trailer : EPart::ChunkData;
    return true;
}

bool RequestReader::TakeChunkEnd() {
    const auto line = NextLine(1, "A chunk is longer than its size says.");
    if (!line) return false;
    if (!line->empty()) {
        Refuse("A chunk is longer than its size says.");
        return false;
    }
    part = EPart::ChunkSize;
    return true;
}

bool RequestReader::TakeTrailer() {
    const std::size_t room = kMaxHeadBytes - std::min(kMaxHeadBytes, trailerBytes);
    const auto line = NextLine(room, "The request's trailer is too long.");
    if (!line) return false;
    trailerBytes += line->size() + 2;
    if (line->empty()) Finish();
    return true;
}

void RequestReader::Finish() {
    state = EReading::Done;
    // Only the routes that change something read a body.
    if (request.method == "GET") {
        request.body.clear();
        request.isOversized = false;
    }
}

void RequestReader::Refuse(std::string reason) {
    state = EReading::Refused;
    problem = std::move(reason);
}

}  // namespace Server
