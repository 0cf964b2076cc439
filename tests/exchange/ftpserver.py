# A local FTP server for the upload tests: root folder, port file, upload byte limit per second (0: none).
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, port_file, limit = sys.argv[1], sys.argv[2], int(sys.argv[3])
auth = DummyAuthorizer()
auth.add_user("office", "s3cret", root, perm="elradfmwMT")


class Handler(FTPHandler):
    pass


Handler.authorizer = auth
if limit:
    class Slow(ThrottledDTPHandler):
        pass
    Slow.read_limit = limit
    Handler.dtp_handler = Slow
server = FTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
import os
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
