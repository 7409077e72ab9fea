#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"

int main(int argc, char** argv) {
    platform::HeadlessUi ui(true);
    quorvan::QuorvanDecoder decoder(ui);
    (void)argc;
    (void)argv;
    return 0;
}
