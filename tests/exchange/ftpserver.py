# A local FTP server for the upload tests: root folder, port file, upload byte
# limit per second (0: none), and a file that receives the name of every file
# renamed into place, one a line, in the order the renames happen.
import os
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, port_file, limit, renamed_log = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
auth = DummyAuthorizer()
auth.add_user("office", "s3cret", root, perm="elradfmwMT")


class Handler(FTPHandler):
    def ftp_RNTO(self, path):
        result = super().ftp_RNTO(path)
        if result:
            with open(renamed_log, "a") as f:
                f.write(os.path.basename(path) + "\n")
        return result


Handler.authorizer = auth
if limit:
    class Slow(ThrottledDTPHandler):
        pass
    Slow.read_limit = limit
    Handler.dtp_handler = Slow
server = FTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
