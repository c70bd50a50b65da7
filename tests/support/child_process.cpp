/*
 * Starts a program with one end of a socket pair as both its standard input and output, and talks
 * to it in lines. The constructor makes the pair and spawns the child; WriteLine and ReadLine then
 * use the end kept here, with bytes beyond a line break held in a buffer for the next read. Finish
 * ends the child's input, reaps it and remembers its exit code, and Kill ends in Finish too.
 */
#include "support/child_process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace tavlora::testing {
namespace {

// Returns only when the child has let go of this process's sockets, or a server here could not
// listen on its port again.
pid_t Spawn(const std::vector<char*>& arguments, int channel) {
  // vfork holds the parent until the child reaches execvp or _exit, so closefrom is done by then.
  // The child borrows the parent's memory meanwhile, which is why the argument array is built
  // beforehand.
  const pid_t child = vfork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The pair is close-on-exec, but the copies dup2 makes are not, so these two survive execvp.
  dup2(channel, STDIN_FILENO);
  dup2(channel, STDOUT_FILENO);
  closefrom(STDERR_FILENO + 1);
  execvp(arguments.front(), arguments.data());
  // A program that cannot be executed thus shows up later, as exit code 127 from Finish.
  _exit(127);
}

}  // namespace

std::filesystem::path ProgramPath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 ||
      (pid_ = Spawn(arguments, ends[1])) < 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  // With this copy closed, the end of the child gives an end of file on channel_.
  close(ends[1]);
  channel_ = ends[0];
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + "\n";
  send(channel_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds patience) {
  // Whole lines in the buffer are still handed out after the output has ended; an unfinished last
  // one is not.
  while (buffer_.find('\n') == std::string::npos) {
    pollfd readable{channel_, POLLIN};
    if (output_ended_ || poll(&readable, 1, patience.count()) <= 0) return std::nullopt;
    char chunk[16384];
    const ssize_t size = read(channel_, chunk, sizeof chunk);
    output_ended_ = size <= 0;
    if (!output_ended_) buffer_.append(chunk, size);
  }
  std::string line = buffer_.substr(0, buffer_.find('\n'));
  buffer_.erase(0, line.size() + 1);
  return line;
}

int ChildProcess::Finish() {
  // The destructor calls Kill even after Finish, and must not wait for the same child twice.
  if (pid_ < 0) return exit_code_;
  shutdown(channel_, SHUT_WR);
  int status = 0;
  waitpid(std::exchange(pid_, -1), &status, 0);
  close(channel_);
  output_ended_ = true;
  return exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
  if (pid_ > 0) kill(pid_, SIGKILL);
  Finish();
}

}  // namespace tavlora::testing
