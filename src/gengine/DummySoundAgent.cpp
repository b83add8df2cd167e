/*
 * Silent agent's music call: the finished message is taken over and freed at once.
 */
#include "gengine/DummySoundAgent.h"

#include "gengine/BaseMsg.h"

void DummySoundAgent::playMusic(const Path & /*file*/, BaseMsg *finished)
{
    delete finished;
}
