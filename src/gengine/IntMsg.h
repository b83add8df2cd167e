/*
 * Carries one integer beside BaseMsg's listener and message names; the value is fixed at
 * construction and read back through getValue.
 */
#ifndef HEADER_INTMSG_H
#define HEADER_INTMSG_H

// A message with an integer value; described as "listener->name(value)".

#include "gengine/BaseMsg.h"

class IntMsg : public BaseMsg {
    private:
        int m_value;
    public:
        IntMsg(const std::string &listenerName, const std::string &name, int value)
            : BaseMsg(listenerName, name), m_value(value) {}
        IntMsg *clone() const override;
        void dispatch(BaseListener *listener) const override;
        std::string describe() const override;
        int getValue() const { return m_value; }
};

#endif
