// Runs a built program as a user would: its own arguments (no shell), a
// working folder, extra environment, standard input from a file, standard
// output and error caught (or standard output to a file of the test's, or
// closed), an optional file-size limit; or starts it, for a test that
// signals it while it runs. Every signal is at its default in the child
// (SIGXFSZ included), so a program that does not handle a limit itself is
// killed as it would be for a user.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvan::testsupport {

struct ProgramRun {
    // The exit status; 128 + the signal when a signal ended the program; -1
    // when it could not be started.
    int status = -1;
    std::string out;
    std::string err;
};

struct ProgramRunOptions {
    std::filesystem::path folder;          // working folder (empty: this one)
    std::vector<std::string> environment;  // "NAME=value" set in the child
    std::vector<std::string> unset;        // names removed in the child
    std::filesystem::path input;           // standard input (empty: /dev/null)
    rlim_t fileSizeLimit = 0;              // 0: no limit
    std::filesystem::path output;          // standard output (empty: caught)
    bool closedOutput = false;             // standard output closed
    // Run by root, the program runs as user and group "nobody" (65534), so
    // that file permissions hold for it as for a user.
    bool unprivileged = false;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program started and not yet waited for (StartProgram, FinishProgram).
struct StartedProgram {
    pid_t pid = -1;
    std::filesystem::path outFile;
    std::filesystem::path errFile;
};

// `scratch` receives the caught output files.
inline StartedProgram StartProgram(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments,
                                   const ProgramRunOptions& options,
                                   const std::filesystem::path& scratch) {
    StartedProgram started;
    started.outFile = scratch / ".run-stdout";
    started.errFile = scratch / ".run-stderr";
    std::vector<std::string> argText{program.string()};
    argText.insert(argText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::filesystem::path outFile = options.output.empty() ? started.outFile : options.output;
    const pid_t pid = fork();
    if (pid == 0) {
        if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
        const std::string in = options.input.empty() ? "/dev/null" : options.input.string();
        const int inFd = open(in.c_str(), O_RDONLY);
        const int outFd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(started.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (inFd < 0 || outFd < 0 || errFd < 0) _exit(126);
        dup2(inFd, 0);
        dup2(outFd, 1);
        dup2(errFd, 2);
        if (options.closedOutput) close(1);
        for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (options.fileSizeLimit != 0) {
            const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(126);
        }
        for (const std::string& name : options.unset) unsetenv(name.c_str());
        for (const std::string& entry : options.environment) {
            const auto eq = entry.find('=');
            setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    started.pid = pid;
    return started;
}

// Waits for the program's end and collects what it wrote.
inline ProgramRun FinishProgram(const StartedProgram& started) {
    ProgramRun run;
    int status = 0;
    if (started.pid > 0 && waitpid(started.pid, &status, 0) == started.pid) {
        run.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                     : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                           : -1;
    }
    run.out = ReadWholeFile(started.outFile);
    run.err = ReadWholeFile(started.errFile);
    std::error_code ec;
    std::filesystem::remove(started.outFile, ec);
    std::filesystem::remove(started.errFile, ec);
    return run;
}

inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             const ProgramRunOptions& options,
                             const std::filesystem::path& scratch) {
    return FinishProgram(StartProgram(program, arguments, options, scratch));
}

// The hidden temporaries beside the output file `name` in `folder`
// (".NAME.XXXXXXXX"): none once a run has ended.
inline int TemporariesOf(const std::filesystem::path& folder, const std::string& name) {
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("." + name + ".")) ++found;
    }
    return found;
}

// Whether the running program catches `signal` (its handler is installed).
inline bool CatchesSignal(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigCgt:")) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (signal - 1) & 1) != 0;
    }
    return false;
}

}  // namespace quorvan::testsupport
