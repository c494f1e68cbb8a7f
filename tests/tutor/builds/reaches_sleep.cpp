// A tutor file that reaches round the platform (sleep): it must not build.
#include <thread>

void Pause() { std::this_thread::yield(); }
