#ifndef HEADER_JSON_H
#define HEADER_JSON_H

// The little JSON the level tools print: quoted strings with every byte
// that JSON cannot hold raw escaped. The output is always valid UTF-8: a
// byte that is not part of a well-formed UTF-8 sequence (a moves string or a
// level may hold any bytes) is written as the character of the same number,
// \u0080 to \u00ff, so no byte is lost.

#include <string>

class Json {
    public:
        /** A JSON string literal of the text; well-formed UTF-8 passes as it is. */
        static std::string quote(const std::string &text);
        static const char *boolean(bool value) { return value ? "true" : "false"; }
        /** A number with the given digits after the point. */
        static std::string fixed(double value, int digits);
};

#endif
