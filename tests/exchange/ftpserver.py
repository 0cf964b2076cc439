# A local FTP server for the upload tests: root folder, port file, upload byte
# limit per second (0: none), and a file that receives the name of every file
# renamed into place, one a line, in the order the renames happen. A fifth
# argument, a PEM file holding a certificate and its key, makes the server
# offer TLS with it (plain FTP stays allowed).
import os
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, port_file, limit, renamed_log = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
certificate = sys.argv[5] if len(sys.argv) > 5 else None
auth = DummyAuthorizer()
auth.add_user("office", "s3cret", root, perm="elradfmwMT")

if certificate:
    from pyftpdlib.handlers import TLS_FTPHandler as Base
else:
    Base = FTPHandler


class Handler(Base):
    def ftp_RNTO(self, path):
        result = super().ftp_RNTO(path)
        if result:
            with open(renamed_log, "a") as f:
                f.write(os.path.basename(path) + "\n")
        return result


Handler.authorizer = auth
if certificate:
    Handler.certfile = certificate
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
