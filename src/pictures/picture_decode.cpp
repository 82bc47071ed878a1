// Reading a picture file by its game path: find it whatever the letter case, read it whole, and
// pick the decoder by the file's ending.
#include "pictures/picture_decode.h"
#include "platform/file_descriptor.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/file_path.h"
#include "platform/letter_case.h"
#include "platform/system_files.h"

namespace zumbra {
namespace {

// Twice the largest bitmap the size limits allow (kMaxPicturePixels at 32 bits, 16 MB): a bigger
// file cannot be a picture we would accept, so it is not read at all.
constexpr off_t kMaxPictureFileSize = off_t{32} << 20;

[[noreturn]] void ThrowOpenError(std::string_view gamePath, const std::string& reason) {
  throw EFOpenError("Cannot open file \"" + std::string(gamePath) + "\". " + reason);
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

std::vector<uint8_t> ReadWholeFile(std::string_view gamePath) {
  const std::filesystem::path path = MapGamePath(gamePath);
  // Without O_NONBLOCK, opening a pipe that someone named like a picture would wait forever.
  FileDescriptor file(OpenForReading(path));
  if (file.Get() < 0) ThrowOpenError(gamePath, SystemReason(errno));
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) ThrowOpenError(gamePath, SystemReason(errno));
  if (S_ISDIR(info.st_mode)) ThrowOpenError(gamePath, SystemReason(EISDIR));
  if (!S_ISREG(info.st_mode)) ThrowOpenError(gamePath, "Not a regular file");
  if (info.st_size > kMaxPictureFileSize) {
    const std::string name(gamePath);
    ThrowInvalidPicture(
        name, "the file is too large",
        "Файл картинки «" + name + "» слишком велик: больше " + std::to_string(kMaxPictureFileSize >> 20) + " МБ.");
  }

  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowOpenError(gamePath, SystemReason(errno));
    if (got == 0) break;  // the file shrank while we read it
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

// The ending of the path's last component, in lower case: "bmp" for "DATA\MENU\P1.BMP".
std::string Ending(std::string_view gamePath) {
  size_t nameStart = gamePath.find_last_of("\\/");
  std::string_view name = nameStart == std::string_view::npos ? gamePath : gamePath.substr(nameStart + 1);
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ending(name.substr(dot + 1));
  std::transform(ending.begin(), ending.end(), ending.begin(), AsciiLower);
  return ending;
}

}  // namespace

void ThrowInvalidPicture(const std::string& fileName, std::string_view reason) {
  // The reasons a file is damaged are many and technical: the log gets the exact one, the player
  // the gist.
  ThrowInvalidPicture(fileName, reason,
                      "Картинка «" + fileName + "» повреждена или записана в неподдерживаемом формате.");
}

void ThrowInvalidPicture(const std::string& fileName, std::string_view reason, const std::string& boxText) {
  throw EInvalidGraphic("Invalid picture file \"" + fileName + "\": " + std::string(reason), boxText);
}

void CheckPictureSize(int64_t width, int64_t height, int64_t maxPixels, const std::string& fileName) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const std::string picture = "Картинка «" + fileName + "» размером " + size;
  if (width < 1 || width > kMaxPictureSide || height < 1 || height > kMaxPictureSide)
    ThrowInvalidPicture(
        fileName, "a size of " + size + " is out of range (1 to " + std::to_string(kMaxPictureSide) + " on each side)",
        picture + " не годится: каждая сторона должна быть от 1 до " + std::to_string(kMaxPictureSide) + " точек.");
  if (width * height > kMaxPicturePixels)
    ThrowInvalidPicture(fileName,
                        "a size of " + size + " is too large: a picture may have at most " +
                            std::to_string(kMaxPicturePixels) + " pixels",
                        picture + " слишком велика для игры.");
  if (width * height > maxPixels)
    ThrowInvalidPicture(fileName,
                        "a size of " + size + " is too large: the pictures have room for only " +
                            std::to_string(std::max<int64_t>(maxPixels, 0)) + " more pixels",
                        picture + " не помещается: место для картинок на исходе.");
}

DecodedPicture ReadPictureFile(std::string_view gamePath, int64_t maxPixels) {
  const std::string name(gamePath);
  const std::string ending = Ending(gamePath);
  // The ending decides before the file is touched, as it would for any picture kind we lack.
  if (ending == "bmp") return DecodeBmp(ReadWholeFile(gamePath), name, maxPixels);
  if (ending == "jpg" || ending == "jpeg") return DecodeJpeg(ReadWholeFile(gamePath), name, maxPixels);
  ThrowInvalidPicture(name,
                      ending.empty() ? std::string("the file name has no extension")
                                     : "unknown picture file extension (." + ending + ")",
                      "Картинка «" + name + "» в неизвестном формате: игра читает только файлы .bmp и .jpg.");
}

}  // namespace zumbra
