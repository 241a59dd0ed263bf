// The bench's outbox file (core/history/outbox.h has its lines): private, append-only, held
// by one program at a time. A second window on the same folder keeps one of its own beside
// it; whoever opens the folder next takes over what a program that ended left in any of them.
#pragma once

#include <string>
#include <vector>

#include "core/history/outbox.h"

namespace dravo {

class HistoryOutbox {
 public:
  // FILE, or FILE.PID when another program holds FILE. Empty PROBLEM: it is open.
  explicit HistoryOutbox(const std::string& file);
  ~HistoryOutbox();
  HistoryOutbox(const HistoryOutbox&) = delete;
  HistoryOutbox& operator=(const HistoryOutbox&) = delete;

  bool open() const { return fd_ >= 0; }
  const std::string& problem() const { return problem_; }
  // What this program and any that ended left unwritten, in the order it was made.
  std::vector<OutboxRecord> left() const { return left_; }

  bool add(const OutboxRecord& record);  // appended at once: a crash after it loses nothing
  void written(const std::string& id);   // the database holds it
  void sync();                           // on the disk, for a power cut
  void empty();                          // everything in it is written
  // A record the database refuses goes to FILE.refused, and counts as written; its path.
  std::string setAside(const OutboxRecord& record);

 private:
  bool append(const std::string& line);
  void adopt(const std::string& file);

  std::string mainPath_, path_, problem_;
  int fd_ = -1;
  bool besideMain_ = false;  // FILE.PID: another program holds FILE
  std::vector<OutboxRecord> left_;
};

}  // namespace dravo
