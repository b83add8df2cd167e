/*
 * Builds the JSON pieces the tools print: quoted strings with control characters escaped,
 * booleans, and fixed-point numbers.
 */
#include "Json.h"

#include <cstdio>

std::string Json::quote(const std::string &text)
{
    std::string result = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': result += "\\\""; break;
            case '\\': result += "\\\\"; break;
            case '\n': result += "\\n"; break;
            case '\r': result += "\\r"; break;
            case '\t': result += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof(buffer), "\\u%04x", static_cast<unsigned>(c));
                    result += buffer;
                } else {
                    result += ch;
                }
        }
    }
    return result + "\"";
}

std::string Json::fixed(double value, int digits)
{
    char buffer[64];
    // The precision comes from digits, so fixed(1.23456, 3) gives "1.235".
    std::snprintf(buffer, sizeof(buffer), "%.*f", digits, value);
    return buffer;
}
