#pragma once

#include <string>

namespace tavlora::net {

// A line to the server that carries text frames reliably and in order, and notices when it is dead.
class Link {
 public:
  class Receiver {
   public:
    virtual void Opened() = 0;
    virtual void Received(const std::string& frame) = 0;
    // Once for each Open, whether it failed or the line broke later.
    virtual void Closed() = 0;

   protected:
    ~Receiver() = default;
  };

  virtual void Open(Receiver& receiver) = 0;
  // Lost when the line is not open.
  virtual void Send(const std::string& frame) = 0;
  virtual void Flush() = 0;
  virtual void Close() = 0;

 protected:
  ~Link() = default;
};

}  // namespace tavlora::net
