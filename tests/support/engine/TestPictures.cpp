#include "support/engine/TestPictures.h"

#include <fmt/format.h>

std::string ZigzagSvg(int lines, std::string_view paint) {
    std::string path = "M0 0";
    for (int line = 0; line < lines; ++line) path += fmt::format(" L{} {}", line * 37 % 64, line % 2 * 64);
    return fmt::format(R"(<svg width="64" height="64"><path d="{}" {}/></svg>)", path, paint);
}

std::string DotsSvg(int count) {
    std::string dots;
    for (int dot = 0; dot < count; ++dot) dots += R"(<circle cx="5" cy="5" r="1"/>)";
    return R"(<svg width="64" height="64">)" + dots + "</svg>";
}
