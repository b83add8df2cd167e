/*
 * Carries a text value beside the listener and message names that BaseMsg holds; the value is
 * copied in at construction and read back through getValue.
 */
#ifndef HEADER_STRINGMSG_H
#define HEADER_STRINGMSG_H

// A message with a text value; described as listener->name("value").

#include "gengine/BaseMsg.h"

class StringMsg : public BaseMsg {
    private:
        std::string m_value;
    public:
        StringMsg(const std::string &listenerName, const std::string &name,
            const std::string &value)
            : BaseMsg(listenerName, name), m_value(value) {}
        StringMsg *clone() const override;
        void dispatch(BaseListener *listener) const override;
        std::string describe() const override;
        const std::string &getValue() const { return m_value; }
};

#endif
