"""A loopback FTP server for the transfer tests.

Serves one folder to the user "rigTender" with the given password, on 127.0.0.1 and a
port the system picks, and prints that port on its first line of output. Each control
connection and each failed log-in is appended to the event file, so a test can count
connection attempts. Optional bandwidth throttling slows transfers down for cancel tests.
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--events", required=True)
    parser.add_argument("--rate", type=int, default=0, help="bytes per second, 0 = unlimited")
    parser.add_argument("--anonymous", action="store_true", help="also serve the root read-only to anonymous")
    parser.add_argument("--cut-after", type=int, default=0,
                        help="close the control and data connections after sending this many bytes of a file")
    args = parser.parse_args()

    def note(event):
        with open(args.events, "a") as events:
            events.write(event + "\n")

    class Handler(FTPHandler):
        def on_connect(self):
            note("CONNECT")

        def on_login_failed(self, username, password):
            note("LOGIN FAILED " + username)

        def pre_process_command(self, line, cmd, arg):
            # The password never goes into the event file.
            if cmd != "PASS":
                note("CMD " + cmd)
            return super().pre_process_command(line, cmd, arg)

    authorizer = DummyAuthorizer()
    authorizer.add_user("rigTender", args.password, args.root, perm="elradfmwMT")
    if args.anonymous:
        authorizer.add_anonymous(args.root)
    Handler.authorizer = authorizer
    if args.rate > 0:
        class Throttled(ThrottledDTPHandler):
            # Small pieces, so that a slow transfer moves steadily instead of in bursts.
            ac_in_buffer_size = 1024
            ac_out_buffer_size = 1024
            read_limit = args.rate
            write_limit = args.rate
        Handler.dtp_handler = Throttled
        Handler.use_sendfile = False
    if args.cut_after > 0:
        class Cut(DTPHandler):
            # A server that goes away in the middle of a download.
            ac_out_buffer_size = 1024

            def send(self, data):
                left = args.cut_after - self.tot_bytes_sent
                if left <= 0:
                    self.cmd_channel.close()
                    return 0
                return super().send(data[:left])
        Handler.dtp_handler = Cut
        Handler.use_sendfile = False
    Handler.banner = "rackPilot test server ready."
    Handler.auth_failed_timeout = 0.1

    import logging
    logging.basicConfig(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
