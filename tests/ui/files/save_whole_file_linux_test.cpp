// Saving onto what only Linux can make in a test: a folder that takes no
// new file even from root, a pipe, a socket and a device, a full disk.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "files/export.h"
#include "saved_files.h"

namespace {

// Why a call failed, from errno.
std::optional<std::string> SystemError(const char* call) {
  return std::string(call) + ": " + std::strerror(errno);
}

// A file system in memory of `size` ("64k"), mounted on a folder as long as
// the object lives, in a mount namespace of this thread's own: no other
// process sees it, and it ends with the process however the process ends (a
// failed assertion, an abort, a kill), and with it whatever a test did in it,
// such as a folder locked against root.
class PrivateDisk {
 public:
  PrivateDisk(const QString& folder, const char* size) : folder_(QFile::encodeName(folder)) {
    if (::unshare(CLONE_NEWNS) != 0) {
      error_ = *SystemError("unshare");
      return;
    }
    // The copied mounts may share what is mounted under them with the
    // namespace they were copied from; from here on they share nothing.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      error_ = *SystemError("mount --make-rprivate /");
      return;
    }
    const std::string options = std::string("size=") + size;
    if (::mount("tarnwick-test", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      error_ = *SystemError("mount");
      return;
    }
    mounted_ = true;
  }
  ~PrivateDisk() {
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Error() const { return error_; }

 private:
  QByteArray folder_;
  bool mounted_ = false;
  std::string error_;
};

// A folder in which nothing can be created, not even by root, as long as
// the object lives.
class LockedFolder {
 public:
  explicit LockedFolder(const QString& path) : fd_(::open(path.toLocal8Bit().constData(), O_RDONLY)) {
    int flags = 0;
    locked_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              (flags |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
  }
  ~LockedFolder() {
    if (locked_) {
      int flags = 0;
      ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) ::close(fd_);
  }
  bool Locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

TEST(SaveWholeFile, AFolderThatTakesNoNewFileKeepsTheOldOne) {
  QTemporaryDir folder;
  // The lock outlives no run of the test: it is made on a private disk.
  const PrivateDisk disk(folder.path(), "1m");
  if (!disk.Mounted()) GTEST_SKIP() << "no private file system can be mounted here (" << disk.Error() << ")";
  const QString path = folder.filePath("population.csv");
  ASSERT_TRUE(WriteOldFile(path, "old\n"));
  const LockedFolder lock(folder.path());
  if (!lock.Locked()) GTEST_SKIP() << "this file system cannot lock a folder";
  const std::optional<QString> error = SaveWholeFile(path, "new\n", "the population");
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(error->startsWith(
      QStringLiteral("Could not save the population to \u201c%1\u201d: no file can be created in that folder (")
          .arg(path)))
      << error->toStdString();
  EXPECT_EQ(ReadAll(path), "old\n");
  EXPECT_EQ(Entries(folder.path()), QStringList{"population.csv"});
}

// Makes a node of one kind at a path; returns why it could not, or nothing.
using MakeNode = std::function<std::optional<std::string>(const QByteArray& path)>;

TEST(SaveWholeFile, RefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
  const struct {
    const char* kind;
    mode_t type;
    MakeNode make;
  } cases[] = {
      {"pipe", S_IFIFO,
       [](const QByteArray& path) { return ::mkfifo(path.constData(), 0644) == 0 ? std::nullopt : SystemError("mkfifo"); }},
      {"socket", S_IFSOCK,
       [](const QByteArray& path) -> std::optional<std::string> {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return "the path is too long for a socket";
         std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         const std::optional<std::string> error = bound ? std::nullopt : SystemError("bind");
         if (fd >= 0) ::close(fd);
         return error;
       }},
      // The null device's numbers, in the test's own folder.
      {"device", S_IFCHR,
       [](const QByteArray& path) {
         return ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? std::nullopt : SystemError("mknod");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    QTemporaryDir folder;
    const QString path = folder.filePath("population.csv");
    if (const std::optional<std::string> why = c.make(QFile::encodeName(path))) {
      std::printf("no %s made here (%s): that case is skipped\n", c.kind, why->c_str());
      continue;
    }
    EXPECT_EQ(SaveWholeFile(path, "new\n", "the population"),
              QStringLiteral("Could not save the population to \u201c%1\u201d: that is a %2, not a regular "
                             "file. Any file already there is unchanged.")
                  .arg(path, QString::fromLatin1(c.kind)));
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.type);
    EXPECT_EQ(Entries(folder.path()), QStringList{"population.csv"});
  }
}

TEST(SaveWholeFile, AFullDiskIsNamedAndTheOldFileKept) {
  QTemporaryDir folder;
  const PrivateDisk disk(folder.path(), "64k");
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system can be mounted here (" << disk.Error() << ")";
  const QString path = folder.filePath("window.png");
  ASSERT_TRUE(WriteOldFile(path, "old\n"));
  const QByteArray picture(256 * 1024, 'p');
  EXPECT_EQ(SaveWholeFile(path, picture, "the picture"),
            QStringLiteral("Could not save the picture to \u201c%1\u201d: writing failed (%2). Any file "
                           "already there is unchanged.")
                .arg(path, QString::fromLocal8Bit(std::strerror(ENOSPC))));
  EXPECT_EQ(ReadAll(path), "old\n");
  EXPECT_EQ(Entries(folder.path()), QStringList{"window.png"});
}

}  // namespace
