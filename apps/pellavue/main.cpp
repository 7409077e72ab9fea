#include <cstdio>

int main() {
    std::fprintf(stderr, "Pellavue: the viewer window is not available in this build\n");
    return 1;
}
