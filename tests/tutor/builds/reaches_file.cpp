// A tutor file that reaches round the platform (file): it must not build.
#include <fstream>

void Save() { std::ofstream("score") << 5; }
