#pragma once
// The records of a CSV text (RFC 4180), one at a time, each with the line it starts on.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct csv_parser;

namespace brevlin {

// What one record may hold: more is refused, so that no input can make memory grow.
inline constexpr std::size_t kMaxRecordBytes = 1'000'000;  // the record's bytes in the file
inline constexpr std::size_t kMaxRecordCells = 1000;

struct CsvRecord {
  std::int64_t line = 0;           // the line its first byte is on; the first line is 1
  std::vector<std::string> cells;  // unquoted; empty when `problem` is set
  std::string problem;             // why the record cannot be used; the next records still can
  std::string source;              // its bytes as they stand in the text, without the line break
                                   // that ends it
};

// Reads records from a stream as they are needed: a record is given as soon as its last byte is
// read, and nothing beyond it is asked of the stream until the next call. It reads the stream's
// buffer directly (the stream's state flags are neither read nor set); the stream must outlive
// the reader. Memory stays within a 64 KiB buffer and one record's limits.
//
// Fields are comma-separated (or by the separator SetSeparator gives); a quoted field may hold
// commas, line breaks and doubled quotes. Blanks around a field are dropped, inside quotes kept.
// LF, CR LF and a lone CR each end a line; empty lines are skipped. A UTF-8 byte order mark at the
// start is skipped. A record gets a `problem` (and no cells) for a quote inside an unquoted field
// or text after a closing quote (the rest of that line is skipped), more than kMaxRecordCells
// fields, or a NUL byte. Throws LogListError, after which the reader gives nothing more, for a
// record longer than kMaxRecordBytes, a quote that is never closed, or a stream that fails to read.
// `fileKind` names the file in those texts ("The log list could not be read: ...").
class CsvRecordReader {
 public:
  explicit CsvRecordReader(std::istream& in, std::string fileKind = "log list");
  ~CsvRecordReader();
  CsvRecordReader(const CsvRecordReader&) = delete;
  CsvRecordReader& operator=(const CsvRecordReader&) = delete;

  // The next record, or nothing at the end of the stream.
  std::optional<CsvRecord> Next();
  // The records after the one given last are separated by `separator` (such as ';' or '\t'); a
  // tab separator is then no blank around a field.
  void SetSeparator(char separator);
  char Separator() const { return separator_; }

 private:
  // The parser's callbacks; `self` is the reader.
  static void OnCell(void* bytes, std::size_t size, void* self);
  static void OnRecordEnd(int terminator, void* self);
  void AddCell(const char* bytes, std::size_t size);

  struct ParserDeleter {
    void operator()(csv_parser* parser) const;
  };

  bool Fill();
  std::size_t ReadSome(char* into, std::size_t room);
  void SkipByteOrderMark();
  void TakeSegment();
  void Feed(const char* bytes, std::size_t size, bool endsLine);
  void ResetParser();
  std::optional<CsvRecord> Finish();
  CsvRecord TakeRecord();
  [[noreturn]] void Fail(const std::string& text);

  std::streambuf* in_;
  std::string fileKind_;
  std::unique_ptr<csv_parser, ParserDeleter> parser_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  bool started_ = false, finished_ = false;

  char separator_ = ',';
  std::int64_t line_ = 1;  // the line of the next byte
  bool afterCR_ = false;   // the last byte read was a CR, so an LF now ends no further line
  bool inRecord_ = false;
  std::size_t recordBytes_ = 0;
  bool skippingLine_ = false;  // after a quoting error, up to the end of its line
  bool recordDone_ = false;
  CsvRecord record_;
};

}  // namespace brevlin
