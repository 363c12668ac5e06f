// List files: the records of one TDataSet, as they lie in memory, behind an 8-byte header.
//
// The outcome of loading and saving is the list's error word. A file that is missing is no error: it loads as
// an empty list.
#pragma once

#include <string>

#include "foundation/file.h"
#include "foundation/records/data_set.h"

#pragma pack(push, 1)
struct TFileHeader {
    uint16_t headerSize;
    uint16_t recordSize;
    uint32_t recordCount;
};
#pragma pack(pop)
static_assert(sizeof(TFileHeader) == 8);

/// The steps of loading and saving, apart from how the records move.
template <PlainRecord T, class Header = TFileHeader>
class TOpenSave : public TDataSet<T> {
public:
    static constexpr size_t kMaxPathLength = 169;

    using TDataSet<T>::TDataSet;

    /// Empty unless the list is bound to a file that it was read from or can be written to.
    const std::string& FileName() const { return fileName_; }

    virtual void Reset() { fileName_.clear(); }

    void Open(const std::string& path) {
        Reset();
        Load(path);
    }

    /// The file's records, if it has any, replace those of the list; Open empties the list first.
    void Load(const std::string& path) {
        fileName_.clear();
        if (path.size() > kMaxPathLength) return this->SetError(ErrorWord::PathTooLong);
        TRK_File file = TRK_File::OpenToRead(path);
        if (!file) {
            if (FileExists(path)) this->SetError(ErrorWord::ReadFailed);
            return;
        }
        Header header;
        if (!CheckHeader(file, header)) return;
        const auto total = static_cast<int32_t>(std::min<uint32_t>(header.recordCount, INT32_MAX));
        for (int32_t index = 0; index < total;) {
            if (!ReadChunk(file, index, total)) return;
        }
        fileName_ = path;
    }

    /// The old file stays until the new one is whole. A list without a name saves nothing and sets no error.
    void Save() {
        if (fileName_.empty()) return;
        TFileReplacement file(fileName_);
        Header header;
        FillHeader(header);
        WriteHeader(file, header);
        for (int32_t index = 0; index < RecordCount() && file.Ok();) WriteChunk(file, index);
        if (file.Commit()) return;
        fileName_.clear();
        this->SetError(ErrorWord::WriteFailed);
    }

    void SaveAs(const std::string& path) {
        if (path.size() > kMaxPathLength) return this->SetError(ErrorWord::PathTooLong);
        fileName_ = path;
        Save();
    }

protected:
    static constexpr uint16_t HeaderSize() { return sizeof(Header); }

    void FillHeader(Header& header) const {
        header = {HeaderSize(), sizeof(T), static_cast<uint32_t>(RecordCount())};
    }
    static void WriteHeader(TFileReplacement& file, const Header& header) { file.Write(BytesOf(header)); }

    virtual int32_t RecordCount() const = 0;
    /// Leaves a good file at its first record.
    virtual bool CheckHeader(TRK_File& file, Header& header) = 0;
    /// Each moves the records from `index` to the end of their block, and advances `index`.
    virtual bool ReadChunk(TRK_File& file, int32_t& index, int32_t total) = 0;
    virtual void WriteChunk(TFileReplacement& file, int32_t& index) = 0;

private:
    std::string fileName_;
};

template <PlainRecord T>
class TAllocatedFile : public TOpenSave<T> {
public:
    using TOpenSave<T>::TOpenSave;

    /// No name, no records, no error.
    void Reset() override {
        TOpenSave<T>::Reset();
        if (this->StoredCount() != 0) this->Clear();
        this->SetError(ErrorWord::None);
    }

protected:
    int32_t RecordCount() const override { return this->StoredCount(); }

    bool CheckHeader(TRK_File& file, TFileHeader& header) override {
        const ErrorWord error = HeaderError(file, header);
        if (error != ErrorWord::None) this->SetError(error);
        return error == ErrorWord::None;
    }

    bool ReadChunk(TRK_File& file, int32_t& index, int32_t total) override {
        const int32_t count = ChunkLength(index, total);
        if (!this->GrowTo(index + count - 1)) return false;
        if (!file.Read(Chunk(index, count))) {
            this->DropRecordsFrom(index);
            this->SetError(ErrorWord::ReadFailed);
            return false;
        }
        index += count;
        this->DropRecordsFrom(index);
        return true;
    }

    void WriteChunk(TFileReplacement& file, int32_t& index) override {
        const int32_t count = ChunkLength(index, RecordCount());
        file.Write(Chunk(index, count));
        index += count;
    }

private:
    static ErrorWord HeaderError(TRK_File& file, TFileHeader& header) {
        const auto length = static_cast<uint64_t>(file.Length());
        if (length < sizeof header) return ErrorWord::FileTooShort;
        if (!file.Read(WritableBytesOf(header))) return ErrorWord::ReadFailed;
        if (header.headerSize != sizeof header) return ErrorWord::WrongHeaderSize;
        if (header.recordSize != sizeof(T)) return ErrorWord::WrongRecordSize;
        if (length != sizeof header + uint64_t{header.recordCount} * sizeof(T))
            return ErrorWord::WrongFileLength;
        return ErrorWord::None;
    }

    int32_t ChunkLength(int32_t index, int32_t total) const {
        return std::min(this->RecordsPerBlock() - index % this->RecordsPerBlock(), total - index);
    }

    ByteSpan Chunk(int32_t index, int32_t count) const {
        return {reinterpret_cast<uint8_t*>(this->Address(index)), count * sizeof(T)};
    }
};
