#include "sawlog/log_list/csv_record_reader.h"

#include <csv.h>

#include <algorithm>
#include <cstring>
#include <ios>
#include <utility>

#include "sawlog/log_list/log_list_error.h"

// The fields are parsed by libcsv (Debian libcsv-dev) in strict mode: it reports a stray quote
// where a lenient parser would read on in quoted mode and swallow the rest of the file. It knows
// nothing of lines, so the input is fed one line at a time (each piece ends at the first CR or
// LF), and a record can only end at the end of a piece: that gives each record its line and
// keeps the stream from being read ahead.

namespace brevlin {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
// The parser grows its field buffer by this much at a time: its 128 bytes would copy a field of
// the largest record some 8000 times.
constexpr std::size_t kFieldBlockBytes = 4096;
constexpr unsigned char kOptions = CSV_STRICT | CSV_STRICT_FINI;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

constexpr char kStrayQuote[] =
    "A quote (\") inside a cell: put the whole cell in quotes and double each quote in it, as in "
    "\"12\"\" butt\"";
const std::string kTooManyCells =
    "The row has more than " + std::to_string(kMaxRecordCells) + " cells";

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

// The blanks the parser drops around fields; a line of them begins no record.
int IsBlank(unsigned char c) {
  return c == ' ' || c == '\t';
}
// The blanks around fields that are separated by tabs.
int IsSpace(unsigned char c) {
  return c == ' ';
}

std::string ReadFailure(const std::string& fileKind, const std::exception& e) {
  const auto* failure = dynamic_cast<const std::ios_base::failure*>(&e);
  const std::string why = failure && failure->code() ? failure->code().message() : e.what();
  return "The " + fileKind + " could not be read: " + why;
}

csv_parser* NewParser(char separator) {
  auto parser = std::make_unique<csv_parser>();
  if (csv_init(parser.get(), kOptions) != 0)
    throw std::bad_alloc();
  csv_set_delim(parser.get(), static_cast<unsigned char>(separator));
  csv_set_space_func(parser.get(), separator == '\t' ? IsSpace : IsBlank);
  csv_set_blk_size(parser.get(), kFieldBlockBytes);
  return parser.release();
}

}  // namespace

void CsvRecordReader::ParserDeleter::operator()(csv_parser* parser) const {
  csv_free(parser);
  delete parser;
}

CsvRecordReader::CsvRecordReader(std::istream& in, std::string fileKind)
    : in_(in.rdbuf()),
      fileKind_(std::move(fileKind)),
      parser_(NewParser(',')),
      buffer_(kBufferBytes) {}

CsvRecordReader::~CsvRecordReader() = default;

std::optional<CsvRecord> CsvRecordReader::Next() {
  if (finished_)
    return std::nullopt;
  if (!started_)
    SkipByteOrderMark();
  while (pos_ < end_ || Fill()) {
    TakeSegment();
    if (recordDone_)
      return TakeRecord();
  }
  return Finish();
}

void CsvRecordReader::SetSeparator(char separator) {
  separator_ = separator;
  csv_set_delim(parser_.get(), static_cast<unsigned char>(separator));
  csv_set_space_func(parser_.get(), separator == '\t' ? IsSpace : IsBlank);
}

void CsvRecordReader::OnCell(void* bytes, std::size_t size, void* self) {
  static_cast<CsvRecordReader*>(self)->AddCell(static_cast<const char*>(bytes), size);
}

void CsvRecordReader::OnRecordEnd(int, void* self) {
  static_cast<CsvRecordReader*>(self)->recordDone_ = true;
}

void CsvRecordReader::AddCell(const char* bytes, std::size_t size) {
  if (!record_.problem.empty())
    return;
  if (std::memchr(bytes, '\0', size) != nullptr)
    record_.problem =
        "The row holds a NUL byte: a " + fileKind_ + " is a text file (saved as CSV in UTF-8)";
  else if (record_.cells.size() == kMaxRecordCells)
    record_.problem = kTooManyCells;
  else
    record_.cells.emplace_back(bytes, size);
  if (!record_.problem.empty())
    record_.cells.clear();
}

bool CsvRecordReader::Fill() {
  pos_ = 0;
  end_ = ReadSome(buffer_.data(), buffer_.size());
  return end_ > 0;
}

// What the stream holds now, without waiting for more than one byte when it holds nothing:
// a stream fed as it is written gives each record as soon as it is complete.
std::size_t CsvRecordReader::ReadSome(char* into, std::size_t room) {
  try {
    std::streamsize ready = in_->in_avail();
    if (ready <= 0) {
      if (in_->sgetc() == std::char_traits<char>::eof())
        return 0;
      ready = std::max<std::streamsize>(in_->in_avail(), 1);
    }
    return static_cast<std::size_t>(
        in_->sgetn(into, std::min(ready, static_cast<std::streamsize>(room))));
  } catch (const std::exception& e) {
    Fail(ReadFailure(fileKind_, e));
  }
}

void CsvRecordReader::SkipByteOrderMark() {
  started_ = true;
  const std::size_t markSize = sizeof kByteOrderMark - 1;
  while (end_ < markSize) {
    const std::size_t got = ReadSome(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0)
      break;
    end_ += got;
  }
  if (end_ >= markSize && std::memcmp(buffer_.data(), kByteOrderMark, markSize) == 0)
    pos_ = markSize;
}

// Takes the buffered bytes up to and including the next line break, or to the end of the
// buffer when it holds none.
void CsvRecordReader::TakeSegment() {
  const char* begin = buffer_.data() + pos_;
  const char* stop = buffer_.data() + end_;
  const char* lineBreak = std::find_if(begin, stop, IsLineBreak);
  const bool endsLine = lineBreak != stop;
  const std::size_t size = (endsLine ? lineBreak + 1 : stop) - begin;

  if (!inRecord_) {
    const char* first = std::find_if(begin, lineBreak, [](char c) { return !IsBlank(c); });
    if (first != lineBreak) {
      inRecord_ = true;
      record_.line = line_;
    }
  }
  if (inRecord_) {
    recordBytes_ += size;
    if (recordBytes_ > kMaxRecordBytes)
      Fail("The row at line " + std::to_string(record_.line) + " of the " + fileKind_ +
           " is longer than " + std::to_string(kMaxRecordBytes / 1'000'000) +
           " MB; is a quote left open?");
    record_.source.append(begin, size);
  }
  Feed(begin, size, endsLine);
  pos_ += size;

  if (endsLine) {
    if (*lineBreak == '\r' || !(afterCR_ && lineBreak == begin))
      ++line_;
    afterCR_ = *lineBreak == '\r';
  } else {
    afterCR_ = false;
  }
}

void CsvRecordReader::Feed(const char* bytes, std::size_t size, bool endsLine) {
  if (!skippingLine_) {
    const std::size_t parsed = csv_parse(parser_.get(), bytes, size, OnCell, OnRecordEnd, this);
    if (parsed == size)
      return;
    if (csv_error(parser_.get()) != CSV_EPARSE)
      throw std::bad_alloc();
    record_.problem = kStrayQuote;
    record_.cells.clear();
    ResetParser();
    skippingLine_ = true;
  }
  if (endsLine) {
    skippingLine_ = false;
    recordDone_ = true;
  }
}

void CsvRecordReader::ResetParser() {
  parser_.reset(NewParser(separator_));
}

std::optional<CsvRecord> CsvRecordReader::Finish() {
  finished_ = true;
  if (skippingLine_) {
    skippingLine_ = false;
    return TakeRecord();
  }
  if (csv_fini(parser_.get(), OnCell, OnRecordEnd, this) != 0)
    Fail("The quote opened in the row at line " + std::to_string(record_.line) + " of the " +
         fileKind_ + " is never closed");
  if (recordDone_)
    return TakeRecord();
  return std::nullopt;
}

CsvRecord CsvRecordReader::TakeRecord() {
  CsvRecord record = std::move(record_);
  while (!record.source.empty() && IsLineBreak(record.source.back()))
    record.source.pop_back();
  record_ = CsvRecord{};
  recordDone_ = false;
  inRecord_ = false;
  recordBytes_ = 0;
  return record;
}

void CsvRecordReader::Fail(const std::string& text) {
  finished_ = true;
  throw LogListError(text);
}

}  // namespace brevlin
