// One run of a script file with named input parameters, as the dispatch hub
// and the protocol decoders start it.
#pragma once

#include <string>
#include <vector>

namespace quorvan {

class QuorvanDecoder;

class CRunScript {
  public:
    explicit CRunScript(QuorvanDecoder& qd) : qd_(qd) {}

    // Queues one input parameter for the next run; typeWord "NUMBER" or
    // "STRING". first -1 empties the queue before.
    void SaveInputParameters(const std::string& name, const std::string& value,
                             const std::string& typeWord, int first);
    // Runs the routine of the script file with the queued parameters. An
    // empty routine name runs the routine named after the file's base name;
    // kind 0 accepts a Function or a Sub.
    void Run(const std::string& routine, const std::string& scriptFile, int kind, int showErrors);

    struct InputParameter {
        std::string name;
        std::string value;
        std::string typeWord;
    };
    const std::vector<InputParameter>& QueuedParameters() const { return parameters_; }

  private:
    QuorvanDecoder& qd_;
    std::vector<InputParameter> parameters_;
};

}  // namespace quorvan
