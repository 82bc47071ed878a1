/*
 * Chooses the database behind a Store by the form of the string it is opened with, and computes
 * the digest that identifies a recording.
 */
#include "server/store.h"

#include <openssl/sha.h>

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace zumbra::server {

std::unique_ptr<Store> OpenStore(const std::string& database) {
  if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
    return std::make_unique<PostgresStore>(database);
  // Whatever lacks those exact prefixes is taken as a file path.
  return std::make_unique<SqliteStore>(database);
}

std::string RecordingDigest(const std::string& recording) {
  // Thirty-two raw bytes, not hex text, so zero bytes may occur among them.
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(recording.data()), recording.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
  return digest;
}

}  // namespace zumbra::server
