<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>Bản dựng này thiếu các thông báo giấy phép.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Giới thiệu về Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Dựng ngày %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Giấy phép của các tài nguyên đi kèm</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Nhập biệt danh của zul tại đây</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Kết quả tìm kiếm</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Thêm Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Nhập biệt danh của zul vào ô bên trên để bắt đầu tìm kiếm.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Chế độ phòng</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Cấm &amp; đuổi</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>Không thể xóa lịch sử chat</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Xóa hàng chờ micrô</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Nâng cấp phòng của bạn để mở khóa thêm tính năng quản trị, thêm thành viên và một phòng theo thiết kế của riêng bạn.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Nâng cấp ngay</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>Ở chế độ thuyết trình, một người thuyết trình giữ micrô và video chính; các thành viên xem và chat.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Chế độ thuyết trình</translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation>Quản trị viên cấp cao</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Hãy nhờ những người bạn tin cậy trở thành quản trị viên phòng để giúp bạn điều hành phòng chat!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Không tìm thấy biệt danh, vui lòng kiểm tra chính tả và thử lại</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Nhập biệt danh tại đây</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Đặt làm quản trị viên</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Cho phép quản trị viên cấp cao quản lý quản trị viên</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Biệt danh</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Cấm</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Xóa tất cả gần đây</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Bạn có chắc muốn
 xóa TẤT CẢ lượt đuổi không?
 (không thể hoàn tác)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Xóa tất cả lượt đuổi</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Đã bị đuổi</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Tìm người dùng</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Bạn có chắc muốn
 xóa TẤT CẢ lệnh cấm không?
 (không thể hoàn tác)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Xóa tất cả lệnh cấm</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Đã bị cấm</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Tìm người dùng bị cấm</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Xóa lịch sử chat</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Không tìm thấy người dùng nào</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Đang tìm kiếm...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Tìm trên YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Tìm kiếm gần đây</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Đang phát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Phổ biến nhất hôm nay</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Đã phát gần đây</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Chọn video</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>Chế độ YouTube</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Kết quả tìm kiếm</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Đang đăng nhập</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Thử lại ngay</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Xóa danh sách người dùng</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Biệt danh</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Câu trả lời không đúng. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Để xác nhận đây là tài khoản của bạn, vui lòng trả lời câu hỏi dưới đây:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Rất tiếc, chúng tôi không nhận ra thông tin đăng nhập này.
Vui lòng kiểm tra lại và thử lại.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont hiện đang ngoại tuyến
để bảo trì.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Hãy giữ cửa sổ này mở hoặc thu nhỏ, bạn sẽ được tự động
đăng nhập ngay khi Brevont hoạt động trở lại.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Chúng tôi đang gặp sự cố khi kết nối tới Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Hãy giữ cửa sổ này mở hoặc thu nhỏ, bạn sẽ được tự động
đăng nhập ngay khi có thể kết nối.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Ôi!
Chúng tôi không thể tự động đăng nhập cho bạn.
Vui lòng đăng nhập thủ công bằng biệt danh và mật khẩu bạn đã chọn khi tạo tài khoản.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>Chùm khóa của hệ thống đang bị khóa hoặc không chạy: không thể đọc hay ghi nhớ mật khẩu đã lưu cho đến khi nó hoạt động trở lại.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Cười lên nào!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>Thành viên bật webcam nhận được nhiều tin nhắn và quà tặng ảo hơn hẳn!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Webcam của bạn sẽ tự động bật khi bạn vào phòng chat. Các thành viên rất thích được thấy một gương mặt thân thiện, như vậy vui hơn!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Tự động bật webcam của tôi</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Đóng phòng</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>Bạn đã bị %2 cấm khỏi %1.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Bạn đã bị cấm khỏi %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Bạn sẽ không thể vào lại phòng này trừ khi lệnh cấm được gỡ bỏ.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Bạn có thể liên hệ chủ phòng và đề nghị gỡ lệnh cấm.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>Bạn đã bị %2 đuổi khỏi %1.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Bạn đã bị đuổi khỏi %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Bạn sẽ không thể vào lại phòng này trong 24 giờ.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Mỗi phòng chat thường có {quy tắc/phép lịch sự} riêng, thường được nêu trong lời chào hiển thị khi bạn vào phòng.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Dưới đây là những phép lịch sự phổ biến nhất trong các phòng Brevont:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Tôn trọng xếp hạng của phòng</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Vào hàng chờ micrô (nếu có) và đợi được gọi rồi mới nói.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Không quấy rối các thành viên khác.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Gõ CHỮ HOA bị coi là ĐANG HÉT trong chat.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Thông tin xếp hạng phòng</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Đóng phòng</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1 ngày</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 giờ</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 phút</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>Chưa có Zuls nào: hãy thêm người bạn quen.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Các cuộc trò chuyện gần đây sẽ hiển thị ở đây</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Duyệt phòng chat</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Nhấn để tìm người để thêm</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Rời phòng chat</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Theo dõi phòng chat</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Bỏ theo dõi phòng chat</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Xem chi tiết phòng chat</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 người đang chat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sắp xếp theo</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>Hoặc mời bạn bè tham gia Brevont bằng liên kết này:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Hoặc mời bạn bè vào phòng bằng cách chia sẻ liên kết này:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>KHÔNG CÓ KẾT QUẢ CHO</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Không tìm thấy kết quả cho</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>DUYỆT TẤT CẢ</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Mở cuộc trò chuyện</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Tất cả Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Chỉ trực tuyến</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Trực tuyến gần đây</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Theo bảng chữ cái</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Chỉ chưa đọc</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 ngày qua</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Xóa gần đây</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Chặn</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>Thao tác này sẽ bỏ chặn %1 và họ sẽ có thể liên hệ với bạn.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Bạn có chắc muốn bỏ chặn %1 không?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Xác nhận bỏ chặn</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Bỏ chặn</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>Thao tác này sẽ xóa %1 khỏi danh sách Zul của bạn và tùy vào cài đặt quyền riêng tư, họ có thể không liên hệ được với bạn nữa.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Bạn có chắc muốn xóa %1 không?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Xác nhận xóa Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 người đang chat</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Thường dùng</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Mặt cười &amp; con người</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Thiên nhiên &amp; hoạt động</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Biểu tượng</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Du lịch</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Đồ vật</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Tìm emoji</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Tìm sticker</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJI</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>STICKER</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Chưa có sticker nào: hãy lấy vài cái trong cửa hàng.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Mở cửa hàng sticker</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Tính năng video đã bị khóa</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Mở khóa mọi tính năng bằng cách nâng cấp lên gói Premium</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Gói hiện tại của bạn:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>XEM VIDEO KHÔNG GIỚI HẠN</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>THAY ĐỔI KÍCH THƯỚC VIDEO</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>DÙNG BẤT KỲ BỐ CỤC NÀO</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>ĐƯA VIDEO RA NGOÀI LƯỚI</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Nâng cấp để mở khóa mọi tính năng</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Người dùng này đã đạt %1 - một trong những người ủng hộ hàng đầu của Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Tìm phòng theo danh mục</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Khám phá phòng chat theo chủ đề và sở thích để tìm cộng đồng của bạn.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Tìm theo từ khóa</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Tìm phòng theo từ khóa như: Chính trị, Âm nhạc hoặc Bạn bè.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Khu vực Trang chủ</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>Khu vực Trang chủ chứa trạng thái quà tặng ảo và mọi thông tin tài khoản của bạn. Tại đây bạn cũng có thể sửa hồ sơ và thêm ảnh.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Phòng chat đang hoạt động</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Khi ở trong một hoặc nhiều phòng chat, bạn có thể dễ dàng quay lại các phòng đó từ khu vực này.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Đang nói</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Thành viên đang nói qua micrô hoặc đang phát nhạc sẽ hiển thị ở đây.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Tắt âm thanh</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Nhấn nút này để bật hoặc tắt âm thanh của phòng chat.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Bật video</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Nhấn để bật hoặc tắt video của bạn trong phòng chat.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Theo dõi phòng</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Thích phòng chat này? Hãy theo dõi để vào lại dễ dàng sau này. Xem danh sách tất cả phòng bạn theo dõi trong mục &apos;Phòng của tôi&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Danh sách người chat</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Đây là danh sách tất cả thành viên đang có mặt trong phòng chat này. Nhấn để xem video của họ hoặc tương tác với họ.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Khu vực chat văn bản</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Tại đây bạn có thể thấy văn bản, quà tặng ảo và sticker mà các thành viên đang dùng để chat trong phòng này.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Hàng chờ micrô</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>Ở hầu hết các phòng, bạn cần vào hàng chờ micrô và đợi đến lượt. Chạm để xem ai đang chờ.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Nói bằng micrô</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Nhấn giữ nút này để chat thoại trong phòng này. Khi đang được dùng, nút này sẽ bị vô hiệu hóa.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Tùy chọn khác</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Tìm thêm tùy chọn của ứng dụng tại đây, bao gồm Phóng to chữ.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Thoát phòng chat</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Di chuột lên tên phòng ở đây và nhấn X để thoát phòng chat.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Kéo và thả video</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Kéo và thả video để sắp xếp theo ý bạn.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Thêm Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Thành viên này có vẻ thú vị để trò chuyện? Nhấn nút Thêm Zul để biết khi nào họ trực tuyến.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Tin nhắn gần đây</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>Trong khu vực Gần đây, bạn sẽ thấy tất cả cuộc trò chuyện gần đây. Nhấn để xóa ai đó hoặc đổi bộ lọc.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Xem hồ sơ</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Xem ảnh và hồ sơ của thành viên này. Nhấn vào hình này để chuyển qua lại giữa hồ sơ và cuộc trò chuyện của bạn.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Gửi quà tặng ảo</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Tạo ấn tượng tốt với Zul của bạn bằng cách gửi một món quà tặng ảo vui nhộn. Những món quà dễ thương, cá tính hoặc hài hước này là cách tuyệt vời để bắt đầu câu chuyện.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Không làm phiền</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Brevont</source>
        <translation>Brevont</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <translation>Gỡ quảng cáo</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Đã có tài khoản? &lt;b&gt;Đăng nhập&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Khi tiếp tục, bạn xác nhận rằng mình trên 18 tuổi và chấp nhận %1Chính sách quyền riêng tư%2 và %3Điều khoản dịch vụ%4 của chúng tôi.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Chưa có tài khoản? &lt;b&gt;Đăng ký&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Tiếp tục với Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Tiếp tục với Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Tiếp tục với Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Tài khoản Google này chưa được đăng ký</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Có vẻ bạn đang cố đăng nhập bằng một tài khoản Google chưa được đăng ký trên Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Tiếp tục đăng ký bằng tài khoản Google này ở bên dưới hoặc quay lại để đăng nhập bằng một tài khoản mạng xã hội khác.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Tài khoản Facebook này chưa được đăng ký</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Có vẻ bạn đang cố đăng nhập bằng một tài khoản Facebook chưa được đăng ký trên Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Tiếp tục đăng ký bằng tài khoản Facebook này ở bên dưới hoặc quay lại để đăng nhập bằng một tài khoản mạng xã hội khác.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Tài khoản Apple này chưa được đăng ký</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Có vẻ bạn đang cố đăng nhập bằng một tài khoản Apple chưa được đăng ký trên Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Tiếp tục đăng ký bằng tài khoản Apple này ở bên dưới hoặc quay lại để đăng nhập bằng một tài khoản mạng xã hội khác.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Số điện thoại này chưa được đăng ký</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Có vẻ bạn đang cố đăng nhập bằng một số điện thoại (%1) chưa được đăng ký trên Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Tiếp tục đăng ký bằng số điện thoại này ở bên dưới hoặc quay lại để đăng nhập bằng một tài khoản mạng xã hội khác.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Email này chưa được đăng ký</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Có vẻ bạn đang cố đăng nhập bằng một email (%1) chưa được đăng ký trên Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Tiếp tục đăng ký bằng email này ở bên dưới hoặc quay lại để đăng nhập bằng một tài khoản mạng xã hội khác.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Tiếp tục đăng ký</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Đang quét mạng nhện...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Hôm nay dữ liệu chảy hơi chậm...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Đang kiểm tra xem chữ i đã có dấu chấm chưa...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Đang chỉnh tụ điện thông lượng...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Thề là sắp xong rồi...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>Đang cho chuột hamster chạy…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Không ngờ sơn lại khô nhanh đến thế...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Đang lắng nghe tiếng vỗ của một bàn tay...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Đang làm việc nặng nhọc...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Đang cho kỳ lân ăn...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Đang cầm kéo chạy...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Thời tiết dạo này thế nào nhỉ...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Cứ thoải mái xoay ghế đi...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Vui lòng chờ... Đang tra sách hướng dẫn...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Đang ngồi xoay ngón tay...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Đang biến điều ước thành hiện thực...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Đang quay vòng quay may mắn...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Đang đếm ngược từ vô cực...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Màn hình tải khác của tôi nhanh hơn nhiều...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Đang nghĩ ra lời thoại dí dỏm...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Đang kết nối tới Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Thử lại ngay</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Đang gặp sự cố khi kết nối tới Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Đăng nhập vào Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Chọn cách đăng nhập</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Đăng nhập bằng biệt danh</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Đăng nhập bằng email hoặc số điện thoại</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Biệt danh này đã có người dùng, vui lòng chọn biệt danh khác</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Hãy thử lại sau giây lát hoặc dùng %1trang web%2 của chúng tôi.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Xác minh 2 bước</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Nhập mã gồm 6 chữ số</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Mã của bạn đã được gửi tới</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Cần trợ giúp?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Không hỏi lại trên thiết bị này</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Gửi lại mã</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Gửi lại mã sau %1 giây</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Đang xác minh...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Chúng tôi cần email của bạn</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Email này cần thiết để dùng một số tính năng trên Brevont. Đừng lo, chúng tôi sẽ không gửi thư rác cho bạn.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Đang đăng ký...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Đăng ký Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Chọn cách đăng ký</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Đăng ký bằng email</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Chọn biệt danh</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Biệt danh của bạn phải có</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>5-30 ký tự</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>Biệt danh chỉ được dùng chữ cái (A-Z, a-z), chữ số (0-9), khoảng trắng, dấu gạch ngang và dấu gạch dưới</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Tôi trên 18 tuổi và chấp nhận %1Điều khoản dịch vụ%2 và %3Chính sách quyền riêng tư%4 của Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Tôi muốn nhận tin tức về sản phẩm &amp; dịch vụ, ưu đãi độc quyền, sự kiện và khuyến mãi từ Brevont</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Gửi mã</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Xác minh bảo mật</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Câu hỏi bí mật</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Cần trợ giúp? Liên hệ bộ phận hỗ trợ</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Câu trả lời bí mật</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Chọn biệt danh để đăng nhập:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Có biệt danh được liên kết với tài khoản Google này</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Đăng nhập bằng một biệt danh có sẵn bên dưới hoặc tiếp tục tạo thêm tài khoản bằng tài khoản Google này.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>DÙNG TÀI KHOẢN GOOGLE KHÁC</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Bạn đã đạt số tài khoản tối đa (%1) có thể tạo bằng tài khoản Google này:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Có biệt danh được liên kết với tài khoản Facebook này</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Đăng nhập bằng một biệt danh có sẵn bên dưới hoặc tiếp tục tạo thêm tài khoản bằng tài khoản Facebook này.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>DÙNG TÀI KHOẢN FACEBOOK KHÁC</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Bạn đã đạt số tài khoản tối đa (%1) có thể tạo bằng tài khoản Facebook này:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Có biệt danh được liên kết với tài khoản Apple này</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Đăng nhập bằng một biệt danh có sẵn bên dưới hoặc tiếp tục tạo thêm tài khoản bằng tài khoản Apple này.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>DÙNG TÀI KHOẢN APPLE KHÁC</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Bạn đã đạt số tài khoản tối đa (%1) có thể tạo bằng tài khoản Apple này:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Có biệt danh được liên kết với số điện thoại này</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Đăng nhập bằng một biệt danh có sẵn bên dưới hoặc tiếp tục tạo thêm tài khoản bằng số điện thoại này.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>DÙNG SỐ ĐIỆN THOẠI KHÁC</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Bạn đã đạt số tài khoản tối đa (%1) có thể tạo bằng số điện thoại này:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Có biệt danh được liên kết với email này</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Đăng nhập bằng một biệt danh có sẵn bên dưới hoặc tiếp tục tạo thêm tài khoản bằng email này.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>DÙNG EMAIL KHÁC</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Bạn đã đạt số tài khoản tối đa (%1) có thể tạo bằng email này:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>TẠO THÊM TÀI KHOẢN</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Đã đạt số tài khoản tối đa</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Số điện thoại</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 đã đạt cấp thành tích %2!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Gọi lại</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Chặn người gọi</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>CUỘC GỌI BREVONT</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 đang gọi cho bạn...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>Đang gọi %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 hiện không liên lạc được</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>THỬ LẠI</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>NGƯỜI DÙNG ĐÃ BỊ XÓA</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Gửi không thành công</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Sửa không thành công</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Xóa không thành công</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Đã bị quản trị viên xóa</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Đã xóa</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Tin nhắn đã bị xóa</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Nâng cấp để xem đó là ai!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Xem webcam</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Phiên bản Brevont của bạn không hỗ trợ nội dung này. Vui lòng cập nhật ứng dụng để xem.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 đã xóa lịch sử vào %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>Lịch sử chat đã tắt hoặc không có trong phòng này</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Không có thành viên nào phù hợp trong phòng này, vui lòng kiểm tra lại chính tả</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 đã vào phòng chat</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 đã rời phòng chat</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 đã theo dõi phòng</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Có người đã xem webcam của bạn</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Một người ẩn danh đã xem webcam của bạn</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 đã xem webcam của bạn</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 đang phát trực tiếp!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 đã dừng phát &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 đã bật YouTube: Đang phát &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} gửi bạn</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Bạn gửi {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Bạn gửi {Quản trị viên}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} gửi Quản trị viên</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Đang tải tin nhắn</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Tin nhắn này đã bị ẩn vì có thể chứa nội dung không phù hợp hoặc liên kết không an toàn. Tin nhắn đã bị thành viên cộng đồng báo cáo hoặc bị hệ thống của chúng tôi phát hiện vi phạm quy tắc an toàn cộng đồng.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>Chúng tôi đã ẩn tin nhắn này để giúp mọi người có trải nghiệm chat tôn trọng và an toàn.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Tải ảnh xuống</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Hình ảnh (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Không thể lưu hình ảnh.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Lỗi khi tải lịch sử tin nhắn chat</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>ĐÓNG</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Sửa tin nhắn</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Tin nhắn bị ẩn vì lý do an toàn &lt;%1&gt;Vẫn hiển thị&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Tin nhắn bị ẩn vì lý do an toàn &lt;%1&gt;Ẩn&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 tin nhắn mới</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Tới tin nhắn mới nhất</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Lấy sticker</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(đã sửa)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Đã hiểu!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Phòng đang hoạt động</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Zuls của bạn</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Danh bạ Brevont</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Các phòng bạn đang chat sẽ hiển thị ở đây</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Thay đổi/xem bộ lọc mục gần đây</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Thay đổi/xem bộ lọc danh sách Zul</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Danh sách Zuls đang ngoại tuyến</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Tìm trên Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Tìm phòng chat</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Thêm Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Nhấn để duyệt phòng chat</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Tìm thành viên Brevont khớp với &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Tìm phòng chat Brevont khớp với &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Tùy chọn khác</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 vừa nhận được quà tặng ảo!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Cửa hàng quà tặng ảo</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Quản trị viên Brevont: Thuộc đội ngũ Brevont; giám sát mọi phòng chat trên nền tảng</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Quản trị viên: Hỗ trợ quản lý người dùng và kiểm duyệt chat</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Quản trị viên cấp cao: Dẫn dắt đội kiểm duyệt trong phòng chat này</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Chủ phòng: Sở hữu và quản lý phòng chat này</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>Gửi quà tặng ảo cho %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Viết tin nhắn...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Chèn emoji hoặc sticker</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Gửi ảnh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>Thêm %1 vào danh sách Zul của bạn</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Gọi %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Sao chép tin nhắn</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Xem hồ sơ và ảnh của %1</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Gửi hình ảnh</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>MUA NGAY</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Duyệt và khám phá những phòng chat mới thú vị</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Xem/sửa thông tin tài khoản hoặc thêm ảnh đại diện</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Xem thứ hạng hiện tại của bạn và các bảng xếp hạng Brevont</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Kiếm điểm và mở khóa phần thưởng đặc biệt trên Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Cho người khác biết phòng tôi đang ở</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Đổi trạng thái hoặc đặt lời nhắn tùy chỉnh</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Nâng cấp tài khoản</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Thay đổi cài đặt</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Tìm trong danh sách Zul hoặc tìm Zuls và phòng chat mới</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Xem/sửa thông tin tài khoản hoặc thêm ảnh đại diện</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Bạn không ở trong phòng nào</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Tìm một phòng</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Bảng điều khiển của tôi</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Bảng xếp hạng</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Brevont Rewards</source>
        <translation>Brevont Rewards</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your message must be in English and less than %1 characters. Symbols &amp; special characters are not accepted.</source>
        <translation>Tin nhắn của bạn phải bằng tiếng Anh và ít hơn %1 ký tự. Không chấp nhận ký hiệu &amp; ký tự đặc biệt.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Có vẻ đã xảy ra lỗi từ phía chúng tôi khi gửi báo cáo.
Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Phòng này đang ở chế độ thuyết trình</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Bạn phải được quản trị viên của phòng chat này cho phép mới có thể bật video.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Camera bị hạn chế</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Bạn không thể bật camera - quản trị viên phòng đã hạn chế quyền video của bạn.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 đã rời cuộc gọi.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Không phát hiện webcam. Vui lòng kết nối webcam hoặc kiểm tra xem bạn đã chọn đúng webcam trong cài đặt chưa.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Chúng tôi không thể bật video của bạn. Vui lòng kết nối webcam hoặc kiểm tra xem bạn đã chọn đúng webcam trong cài đặt chưa.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Bảng điều khiển quản trị: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Làm mới trang</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Sắp xếp &amp; lọc phòng</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>SẮP XẾP PHÒNG THEO</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>BỘ LỌC</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Mức độ liên quan</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Số thành viên</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Cấp thành tích</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Số video trực tiếp</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Ẩn phòng trống</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Phòng tôi quản trị</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Phòng tôi theo dõi</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Hiển thị tất cả phòng chat</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Chỉ hiển thị phòng chat công khai</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Chỉ hiển thị phòng chat riêng tư</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ TẠO PHÒNG CÔNG KHAI</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ TẠO PHÒNG RIÊNG TƯ</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Chủ phòng</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Nổi bật</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Tất cả phòng</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Phòng của tôi</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Tìm phòng</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Tìm phòng chat bằng từ khóa</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>Phòng 18+ đang được hiển thị.
Nhấn để ẩn tất cả phòng 18+</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>Phòng 18+ đang bị ẩn.
Nhấn để hiển thị phòng 18+</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Sao chép mã tham gia nhanh của phòng</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Không (tắt tiếng)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Tất cả lượt nhắc</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Thông báo của phòng</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Trình duyệt phòng</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Đang tải phòng</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Tất cả quản trị viên</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Bạn không thể gửi tin nhắn lúc này - quản trị viên phòng đã hạn chế quyền chat của bạn</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Chế độ thuyết trình</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Mọi ánh mắt hướng về người thuyết trình! Quản trị viên kiểm soát quyền dùng micrô để người thuyết trình không bị phân tâm.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Chọn camera</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Cài đặt video...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Không tìm thấy thiết bị video.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Để dùng camera, vui lòng kết nối thiết bị video.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Chọn loa</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Cài đặt âm thanh...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Không tìm thấy thiết bị âm thanh.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Để nghe âm thanh, vui lòng kết nối thiết bị âm thanh.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>TRẢ PHÍ</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Bạn phải theo dõi phòng này để ‘nhắc đến’ ai đó</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>THEO DÕI PHÒNG</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Thông báo cho tất cả người theo dõi phòng</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Thông báo cho tất cả quản trị viên trong phòng</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Thông báo cho mọi người trong phòng</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper tới %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Bạn đang ẩn - chế độ chỉ xem</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Hiện bạn không có Zuls nào để mời</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>Cài đặt quyền riêng tư của bạn bè có thể khiến họ không được mời vào phòng này, hoặc họ đã ở trong phòng cùng bạn. Bạn có thể {thêm zul} để gửi lời mời vào phòng này, hoặc sao chép liên kết bên trên để mời bạn bè tham gia Brevont cùng vui!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Đuổi khỏi phòng</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Nhấn giữ nút để dùng micrô</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Đang kết nối dịch vụ âm thanh...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Bạn không thể bật micrô - quản trị viên phòng đã hạn chế quyền nói của bạn</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Phòng này yêu cầu mật khẩu</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>NGƯỜI THUYẾT TRÌNH</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>ĐÃ NGẮT KẾT NỐI</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Chọn người thuyết trình</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Hiện không có ai để thuyết trình</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>%1 năm trước</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>%1 tuần trước</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 ngày trước</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 giờ trước</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 phút trước</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>vừa xong</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Chọn video</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Hiện không có video nào để xem</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Camera của bạn đã được chia sẻ trong %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Video của bạn đang bật.
Nhấn để tắt video</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Video của bạn đang tắt.
Nhấn để bật video</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>Tắt tiếng trong 1 giờ</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>Tắt tiếng trong 2 giờ</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>Tắt tiếng trong 24 giờ</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Tắt tiếng cho đến khi tôi thay đổi</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Thông báo lượt nhắc</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Bạn muốn tắt thông báo lượt nhắc trong bao lâu:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Tắt thông báo</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Cài đặt Brevont</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Rất tiếc! Đã xảy ra lỗi</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Mã không hợp lệ. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Đã sao chép mã tham gia nhanh vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>Đã có bản cập nhật cho Brevont. Vui lòng khởi động lại Brevont để cập nhật.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Không thể mở liên kết này từ đây.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Gắn video trở lại phòng chat</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Video của tôi</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Mở khóa tất cả video</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Xem tất cả thành viên có video</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Ẩn khu vực video</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Hiện khu vực video</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Đang tải video</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Đang kết nối lại</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Trang này đã tải nhưng có một số lỗi, bạn có thể muốn %1làm mới trang%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Thả ảnh vào đây</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Để gửi cho %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Vui lòng chờ trong khi chúng tôi cố gắng đưa bạn trực tuyến trở lại để tiếp tục chat.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ẩn ứng dụng</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Thoát Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Gửi lời thì thầm tới:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>Không thể tải %1: văn bản vẫn hiển thị bằng tiếng Anh.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Chặn thành viên này</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Bỏ chặn thành viên này</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Xóa khỏi danh sách Zul</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Thêm vào danh sách Zul</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Hệ thống của chúng tôi đang gặp sự cố khi đăng nhập cho bạn.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>Yêu cầu đăng nhập đã hết thời gian chờ</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>Yêu cầu đăng ký đã hết thời gian chờ</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>Mã bạn nhập đã hết hạn. Vui lòng nhấp nút gửi lại để nhận mã mới.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Báo cáo %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Tùy chọn hoạt động của micrô</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Nhấn để nói</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Khóa micrô (Tắt tiếng/Bật tiếng)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Kích hoạt bằng giọng nói</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Tùy chọn mặc định cho mọi phòng</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Chọn micrô</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Không tìm thấy thiết bị micrô nào.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Để nói, vui lòng kết nối thiết bị micrô.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Cài đặt micrô...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>Chế độ kích hoạt bằng giọng nói là tính năng Premium của phòng chat. Chủ phòng này đã mua tính năng này.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>Chế độ kích hoạt bằng giọng nói là tính năng Premium của phòng chat. Chủ phòng này chưa mua tính năng này.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Gửi quà tặng ảo cho phòng hoặc cho các thành viên</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Xem webcam của một thành viên</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Bạn có thể chọn người dùng qua menu ngữ cảnh</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Đổi kích thước cửa sổ video</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Bạn có thể đổi kích thước video bằng nút &quot;+&quot; và &quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Kéo và thả</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Kéo và thả video để đổi vị trí. Chỉ cần nhấp vào video và kéo</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Ẩn khu vực video</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Ẩn toàn bộ khu vực video bằng cách nhấp nút ẩn</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Mời các zuls đang trực tuyến tham gia cùng bạn trong %1. Chọn một hoặc nhiều zuls trong danh sách bên dưới.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Mời</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Mời zuls vào phòng</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người thuyết trình</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Bạn đã bỏ qua %1 và sẽ không thấy tin nhắn hay nghe âm thanh của người này</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Nhấp để xem webcam</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Bạn đang xem video của %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 đã bị một quản trị viên của phòng chat hạn chế</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Hạn chế</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Gỡ hạn chế</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Người nói</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>Đang bật cam</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Danh sách thành viên đang phát webcam trong phòng chat này</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Đang chat</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Danh sách thành viên trong phòng chat này</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Gỡ hạn chế tất cả</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Hạn chế tất cả người nói</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Xóa tin nhắn</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>Xóa TẤT CẢ tin nhắn của
người dùng này</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Báo cáo tin nhắn</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Đặt làm người thuyết trình</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Xóa khỏi hàng chờ micrô</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Lên trên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Xuống dưới</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Lên đầu</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Xuống cuối</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Gỡ hạn chế</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spam (văn bản)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Quấy rối thành viên trong phòng</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Video/văn bản người lớn trong phòng không phải 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Gây khó chịu hoặc thô lỗ</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Xem video tiếp theo</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Xem video khác</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Tắt tiếng micrô của tôi</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Bật tiếng micrô của tôi</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Gửi tin nhắn</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Gửi lời thì thầm</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Mua gói đăng ký làm quà tặng</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Sao chép phần đã chọn</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Sao chép tin nhắn</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Bỏ qua thành viên</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Thôi bỏ qua thành viên</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Cài đặt giao diện</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Xem video hướng dẫn</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Báo cáo phòng</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Vui lòng chờ. Quản trị viên sẽ sớm duyệt yêu cầu của bạn</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Quản trị viên phải duyệt yêu cầu dùng micrô của bạn</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>Có 1 thành viên 
 trong hàng chờ micrô</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Có %1 thành viên 
 trong hàng chờ micrô</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Bạn là người tiếp theo 
 trong hàng chờ micrô</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>Có 1 thành viên đứng trước bạn trong hàng chờ</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Có %1 người đứng trước bạn trong hàng chờ</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Bạn đứng thứ %1 
 trong hàng chờ micrô</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Hủy yêu cầu</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Xin micrô để nói</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Rời hàng chờ</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Vào hàng chờ để nói</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Đang kết nối lại...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Đang nói</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Bạn muốn nói gì không?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Vào hàng chờ để nói</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Nhấp vào micrô để nói</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>Âm thanh giờ được tắt tiếng theo mặc định</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Bật tiếng âm thanh để nghe.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Bạn có thể đổi mặc định trong %1cài đặt%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Không hiện lại</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>Người thuyết trình đã mất kết nối</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Chọn người thuyết trình khác</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Phòng này đã bị khóa</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>Phòng này có thể có nội dung hoặc ngôn ngữ người lớn</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Bạn đã được nhắc đến kể từ lần cuối bạn vào phòng này</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>Chủ phòng chat này đã nâng cấp lên phòng %1.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 thành viên theo dõi phòng này</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 video trực tiếp trong phòng này</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 thành viên đang chat trong phòng này</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>Phòng này đang chat sôi nổi</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Phòng này có thể đang không hoạt động</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Phòng này có thể đã đóng</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Đã có %1 tin nhắn kể từ lần cuối bạn vào phòng này</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Hoạt động %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Nhấp để xem trang thông tin phòng chat</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Mời một thành viên Brevont hoặc chia sẻ phòng này với bạn bè</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Kết thúc cuộc gọi</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Micrô của bạn đang tắt tiếng.
Nhấn để bật tiếng</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Micrô của bạn đang bật.
Nhấn để tắt tiếng micrô</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 thành viên đang chat trong phòng này</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 đã tạo và sở hữu phòng chat này</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>Âm thanh đang tắt.
Nhấn để bật tiếng</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>Âm thanh đang bật.
Nhấn để tắt âm thanh</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Gửi quà tặng ảo cho các thành viên</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Thiết lập xác minh 2 bước</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>NHẬP SỐ ĐIỆN THOẠI CỦA BẠN</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Đã bật xác minh 2 bước!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Đã tắt xác minh 2 bước!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Đã cập nhật xác minh 2 bước!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Micrô của bạn đang tắt tiếng</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Người dùng này đã tắt tiếng micrô</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Video của bạn</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Cài đặt video</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Tin nhắn này sẽ bị xóa vĩnh viễn khỏi cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Tin nhắn này sẽ bị xóa vĩnh viễn khỏi cuộc trò chuyện này ở cả phía bạn và zul của bạn</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Xóa tin nhắn?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Báo cáo nội dung?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Tin nhắn này sẽ bị gắn cờ là không phù hợp.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Báo cáo</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>Bỏ qua %1?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Khi bỏ qua người dùng này, bạn sẽ:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>Ẩn tin nhắn của họ trong các phòng công khai</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Tắt tiếng micrô của họ</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Họ sẽ không nhận được thông báo.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>Xóa TẤT CẢ tin nhắn của %1?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Thao tác này sẽ xóa toàn bộ tin nhắn chat của %1 trong phòng này và không thể hoàn tác. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Có, xóa</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Xóa hàng chờ micrô</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Bạn có chắc muốn xóa hàng chờ micrô không?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Bạn chỉ có thể sửa một tin nhắn mỗi lần</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Bạn sẽ mất mọi thay đổi chưa lưu trong tin nhắn</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Tiếp tục sửa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Xóa lịch sử chat?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Không thể hoàn tác thao tác này</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Cảnh báo nội dung người lớn</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Các phòng được xếp hạng 18+ có thể hiển thị nội dung chỉ dành cho người lớn. Vẫn hiển thị?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Theo dõi phòng chat này?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Hãy theo dõi phòng chat này để thay đổi cài đặt thông báo.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Chúng tôi đang gặp sự cố khi đặt mức thông báo của phòng.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Bạn đang rời khỏi Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Hãy chắc chắn rằng bạn tin tưởng trang này trước khi tiếp tục.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Đến trang web</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Phát hiện liên kết không an toàn</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>URL này đã bị gắn cờ là có thể không an toàn.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hủy bỏ</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Tắt xác minh 2 bước sẽ gỡ bỏ lớp bảo mật bổ sung khỏi tài khoản của bạn.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Các liên hệ bị chặn sẽ không thể gọi cho bạn nữa.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Hủy thì thầm</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 đã ngoại tuyến.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>Cuộc gọi với %1 đã bị mất.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>Cuộc gọi đã bị mất.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Đuổi người dùng</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Xem hồ sơ</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Hạn chế người dùng</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Thành viên đang phát trực tiếp trong phòng chat này</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Gửi tin nhắn</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Cài đặt video</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Dừng video của bạn</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Gỡ hạn chế</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Tách video này</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Phóng to video này</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Thu nhỏ video này</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Đóng video này</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Nhấp để chia sẻ webcam của bạn với phòng</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Xem các phòng chat phổ biến và thú vị nhất của chúng tôi</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Duyệt tất cả phòng chat theo danh mục</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Xem các phòng chat bạn quản trị và theo dõi</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Mở trang tải xuống</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu cửa sổ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Rời phòng</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Gửi tin nhắn</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Bắt đầu tìm kiếm</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Hiện menu micrô</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Bật/tắt webcam</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Hiện menu webcam</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Bật/tắt loa</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Hiện menu loa</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Chọn màu chữ của tôi</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Camera không được hiển thị (không còn chỗ trên màn hình): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Tin nhắn chat văn bản của bạn giờ được làm nổi bật cho %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% đã gửi tặng cả phòng &lt;br&gt;một %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% đã gửi tặng %%user_to%% &lt;br&gt;một %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% đã gửi tặng %%user_to%% &lt;br&gt;một món quà!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Đây là gì?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Bạn có thể cảm ơn %%user_from%% bằng cách gửi một món quà tặng ảo.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Gửi quà</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Gửi quà cho một thành viên</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Gửi quà cho cả phòng hoặc một thành viên</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 từ %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Số dư Credits của bạn:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Gửi quà tặng cho phòng</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Giúp phòng này được chú ý!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Mỗi món quà đưa phòng này đến gần cấp thành tích mới hơn.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Chọn quà tặng cho:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Gửi cho phòng</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>Một cuộc gọi đã được bắt đầu trong cuộc trò chuyện này nhưng không được trả lời.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>Một cuộc gọi đã được bắt đầu trong cuộc trò chuyện này và đã được trả lời.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>BẠN ĐÃ ĐƯỢC MỜI THAM GIA MỘT PHÒNG RIÊNG TƯ.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>BẠN ĐÃ ĐƯỢC MỜI THAM GIA MỘT PHÒNG.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>BẠN ĐÃ CHẶN NGƯỜI DÙNG NÀY.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>HỌ SẼ KHÔNG THỂ NHẮN TIN CHO BẠN VÀ BẠN CŨNG KHÔNG THỂ NHẮN TIN CHO HỌ.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>NHẤN ĐỂ BỎ CHẶN</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Đã gửi cho bạn một tin nhắn</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Chặn thành viên</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Muốn thấy ít tin nhắn hơn?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Thay đổi cài đặt quyền riêng tư {tại đây}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Tin tức, ưu đãi đặc biệt và thông báo từ Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Hình ảnh đến</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Sticker đến</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Đây là khởi đầu cuộc trò chuyện của bạn với %1. Tin nhắn chỉ riêng hai bạn xem được. Sao không bắt đầu tình bạn này bằng cách gửi cho %1 một món quà tặng ảo?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Gắn cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Tách cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Chặn %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>Bỏ chặn %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Tắt thông báo cho cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Bật thông báo cho cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Bạn có muốn xóa lịch sử chat không?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Thao tác này sẽ xóa lịch sử của bạn và không thể hoàn tác.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Xóa lịch sử chat</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Xóa cho cả %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>Một cuộc gọi đã được bắt đầu trong cuộc trò chuyện này và đã được trả lời. Cuộc gọi kéo dài %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Tài khoản riêng tư</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 chỉ nhận tin nhắn từ các thành viên trong danh sách Zul của họ.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Hãy cho %1 biết bạn muốn trò chuyện bằng cách gửi cho họ một món quà tặng ảo.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Tệp cấu hình (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Tiếp theo</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Nội dung tình dục</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Nội dung có hoạt động tình dục trắng trợn, khỏa thân hoặc các loại hoạt động tình dục khác.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Nội dung bạo lực hoặc ghê rợn</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Nội dung bạo lực, ghê rợn hoặc gây sốc cho người xem.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Nội dung thù ghét hoặc lăng mạ</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Nội dung kích động thù ghét đối với các nhóm được bảo vệ, lạm dụng người dễ bị tổn thương hoặc bắt nạt trên mạng.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Hành vi có hại hoặc nguy hiểm</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Nội dung có hành vi có thể gây tổn hại về thể chất.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Xâm hại trẻ em</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Nội dung có hành vi giao tiếp mang tính dụ dỗ hoặc lạm dụng đối với trẻ vị thành niên.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Cổ xúy khủng bố</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Nội dung nhằm tuyển mộ cho các cuộc tấn công khủng bố hoặc cổ xúy hành động khủng bố dưới hình thức khác.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam hoặc gây hiểu lầm</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Nội dung được đăng hàng loạt hoặc có tính chất gây hiểu lầm.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Vi phạm quyền của tôi</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Khiếu nại về bản quyền, quyền riêng tư hoặc các vấn đề pháp lý khác.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Bất kỳ điều gì chưa được nêu ở trên.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Báo cáo phòng %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Báo cáo %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Bạn báo cáo phòng này vì lý do gì?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Bạn báo cáo thành viên này vì lý do gì?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Chúng tôi sẽ hỏi bạn vài câu hỏi để có thể xem xét báo cáo của bạn nhanh chóng và chính xác.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Ảnh chụp màn hình này%2 sẽ được gửi kèm báo cáo của bạn làm bằng chứng.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Ảnh chụp màn hình này sẽ được gửi kèm báo cáo của bạn làm bằng chứng.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Đóng ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Cho chúng tôi biết thêm</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Bạn có thể cho biết chi tiết hơn về việc người dùng này đã vi phạm %1điều khoản dịch vụ%2 của chúng tôi như thế nào không?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Bạn có thể cho biết chi tiết hơn về việc phòng này đã vi phạm %1điều khoản dịch vụ%2 của chúng tôi như thế nào không?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Nhập tại đây...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Cảm ơn bạn!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Chúng tôi sẽ xem xét khiếu nại của bạn sớm nhất có thể và nếu phát hiện vi phạm %1Điều khoản dịch vụ (TOS)%2, chúng tôi sẽ có biện pháp xử lý thích hợp.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Vì rất coi trọng quyền riêng tư của thành viên, Brevont sẽ không liên hệ với bạn về kết quả của báo cáo này.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Bạn đã báo cáo người dùng này và đội ngũ của chúng tôi đang xem xét.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Bạn đã báo cáo phòng này và đội ngũ của chúng tôi đang xem xét.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Đã xóa: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Không thể vào phòng vì liên kết đã thay đổi.
Vui lòng liên hệ quản trị viên phòng để lấy liên kết mới.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Phòng tôi sở hữu</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Đã truy cập gần đây</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Bạn chưa sở hữu phòng nào.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Bạn chưa quản trị phòng nào.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Bạn chưa theo dõi phòng nào.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Bạn chưa vào phòng nào.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TẤT CẢ</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Công khai</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Riêng tư</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Tạo phòng riêng tư</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Tên phòng</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Yêu cầu mật khẩu</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Chỉ những người biết mật khẩu mới có thể vào phòng chat của bạn.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Tạo phòng</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Đổi ảnh</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Vui lòng nhập mật khẩu</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Không thể tải ảnh phòng lên</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Không thể tạo phòng</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Xóa phòng này</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Không thể xóa phòng riêng tư</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Không có gì ở đây!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>trang danh sách phòng chat chính</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>Chúng tôi không tìm thấy phòng chat nào khớp với tìm kiếm của bạn...&lt;br&gt;Hãy tạo phòng của riêng bạn [%1] hoặc quay lại &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Chọn một danh mục bạn quan tâm để tìm phòng.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Ẩn chat</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Bạn đang bị tắt tiếng trong %ROOMNAME%. Nhấn vào biểu tượng micrô để bật tiếng.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>Quản trị viên đã tắt tiếng bạn trong %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mật khẩu không đúng</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Vào</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>%1 người dùng đang ở trong phòng</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Không hiển thị lại bản xem trước của phòng này</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Bạn đang phát webcam trong %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Đã sao chép liên kết</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Phòng riêng tư</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Đang tạo liên kết</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Không tải được thông tin phòng</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Không đặt được tên phòng</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Mật khẩu không hợp lệ. Mật khẩu phải dài 5-12 ký tự và chỉ được chứa chữ cái và chữ số.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Không xóa được ảnh phòng</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Không tạo lại được liên kết phòng</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Tạo lại</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Tạo lại liên kết phòng</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Mời bạn bè vào phòng này</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Sao chép liên kết bên dưới và dán vào chat, email hoặc trình duyệt.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Dùng %share_icon% ở góc trên bên phải để mở liên kết này bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Đang hiển thị chat.
Nhấn để ẩn chat của phòng.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chat đang bị ẩn. Bạn có tin nhắn mới.
Nhấn để hiển thị chat của phòng.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chat đang bị ẩn.
Nhấn để hiển thị chat của phòng.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>Hiển thị 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bạn có chắc không?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>Không thể hoàn tác việc xóa phòng.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Có, xóa</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Xóa lịch sử?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Bạn sẽ không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>Không thể hoàn tác việc xóa ảnh.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Nếu bạn tạo liên kết phòng mới, mọi người sẽ không thể vào phòng bằng liên kết cũ nữa.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Bạn có thay đổi chưa lưu</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Bạn muốn lưu hay hủy các thay đổi này?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Vào phòng với video</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Tắt tiếng micrô của tôi</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Một cửa sổ</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Nhiều cửa sổ</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>NHẬT KÝ CHAT</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>CỠ CHỮ CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>KHOẢNG CÁCH GIỮA CÁC NHÓM TIN NHẮN</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>BỐ CỤC DANH SÁCH ZUL</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>BỐ CỤC CỬA SỔ</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>TÙY CHỈNH CHỮ TRONG CHAT</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Bạn chưa chặn thành viên nào</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Tin nhắn</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Phòng chat</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; âm thanh</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Âm thanh &amp; thông báo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Nhỏ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vừa</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lớn</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Rất lớn</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>Muốn biết mình sẽ vẽ gì,
bạn phải bắt đầu vẽ.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>Nỗi sợ điều chưa biết
là nỗi sợ
lớn nhất</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Trạng thái dùng gần nhất</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>CHUNG</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>TRẠNG THÁI MẶC ĐỊNH</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>CHỌN NGÔN NGỮ</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Đặt trạng thái của tôi thành vắng mặt sau 10 phút không hoạt động</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Tự động đăng nhập</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>KHI ĐĂNG NHẬP, HIỂN THỊ:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>PHÍM TẮT MICRÔ</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Khởi động Brevont khi tôi đăng nhập</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Nhấn Ctrl hoặc một chữ cái</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>TIN NHẮN</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Mở cuộc trò chuyện trong cửa sổ mới khi tôi nhấn đúp vào danh sách Zul</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>LÀM MỜ ẢNH NHẬN ĐƯỢC</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Không phải Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Ai có thể nhắn tin cho tôi</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Ai có thể mời tôi</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Ai có thể gửi tệp cho tôi</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Ai có thể gọi cho tôi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Chỉ Zuls</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Bất kỳ ai</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>QUYỀN RIÊNG TƯ</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>MỨC QUYỀN RIÊNG TƯ</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Thông báo cho Zuls của tôi khi tôi bật video trong phòng công khai (trừ phòng 18+)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>THÀNH VIÊN BỊ CHẶN</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Vừa trực tuyến</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>Gửi tin nhắn cho tôi</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>Gửi tệp cho tôi</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>Dùng một trong các từ được đánh dấu của tôi</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>Phát âm thanh tin nhắn</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Phát âm thanh khi tôi nhận được tin nhắn</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Phát âm thanh khi một zul trực tuyến</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Phát âm thanh khi một zul ngoại tuyến</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Phát âm thanh khi một trong các từ được đánh dấu của tôi được dùng</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Tắt mọi âm thanh khi tôi ở trong phòng chat</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Tắt thông báo lượt nhắc</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>ÂM THANH &amp; THÔNG BÁO</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>HIỂN THỊ CỬA SỔ THÔNG BÁO KHI CÓ NGƯỜI</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>ÂM THANH</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>THÔNG BÁO</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>GIAO DIỆN</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Ẩn ảnh đại diện</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Dùng cài đặt mặc định</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Màu chữ của tôi</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Hiển thị tin nhắn đến bằng màu đen</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>PHÒNG CHAT</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>KÍCH THƯỚC CỬA SỔ VIDEO TÁCH RỜI</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Tự động bật video của tôi khi vào phòng chat</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Tự động hiển thị video khi tôi vào phòng chat</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Thông báo cho tôi nếu tôi đang nói khi bị tắt tiếng</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Âm thanh phòng tắt tiếng theo mặc định</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Tự động xem Zuls khi có thể</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>SỐ VIDEO HIỂN THỊ KHI BẠN VÀO PHÒNG</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>BỘ LỌC BẢNG TIN</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Có người xem webcam của tôi</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Có người bật webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Có người vào phòng chat</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Có người rời phòng chat</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Có người theo dõi phòng</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>TỪ ĐƯỢC ĐÁNH DẤU</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Các từ bạn nhập bên dưới sẽ được đánh dấu trong văn bản của phòng chat. Phân tách các từ bằng dấu phẩy, không phân biệt chữ hoa chữ thường.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Nhập từ tại đây...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Bạn chưa theo dõi thành viên nào</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>THÔNG BÁO LIVE</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Thông báo cho tôi khi Zuls của tôi LIVE</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>THÔNG BÁO LIVE CỦA ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>BỎ CHỌN TẤT CẢ ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>CHỌN TẤT CẢ ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>XÁC MINH 2 BƯỚC</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Nếu bạn đăng nhập từ thiết bị, dịch vụ hoặc ứng dụng lạ, chúng tôi sẽ yêu cầu mã xác minh để giữ an toàn cho tài khoản của bạn.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Thiết lập xác minh 2 bước</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>XÁC MINH 2 BƯỚC ĐÃ BẬT</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Mã xác minh sẽ được gửi tới điện thoại của bạn khi bạn đăng nhập</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Đổi số điện thoại</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Số điện thoại: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VIDEO &amp; ÂM THANH</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>XEM TRƯỚC</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Hiển thị cấp thành tích của thành viên trên video</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Hiển thị quà tặng gần đây trên video</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MICRÔ</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Tối ưu cho âm nhạc</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>LOA</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>PHÒNG RIÊNG TƯ</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>KHI VÀO PHÒNG RIÊNG TƯ</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Luôn hiển thị bản xem trước video trước khi vào phòng</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Xanh hoàng gia</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Tím đậm</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Xanh mòng két</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Xanh da trời</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Xanh lá rừng</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Xanh ngọc</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Xanh lục bảo</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Xanh chanh</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Xanh lá tươi</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Đỏ thẫm</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Hồng quả mọng</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Cam cháy</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>San hô</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Vàng óng</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Xanh hải quân</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Mận sẫm</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Tím hoa cà</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Nâu xám</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>Đen (mặc định)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Màu không xác định</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Tắt khi đang dùng tệp cấu hình cục bộ</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 đã gửi cho bạn lời mời vào phòng.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 đã nhắc đến bạn trong %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>&quot;%1&quot; vừa được nhập trong %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Vào phòng</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 đã gửi tặng bạn một %2!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>vừa trực tuyến</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 đang LIVE</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Trong %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Một phòng bạn theo dõi đang mở</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Tìm hiểu thêm</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont sẽ không khởi động cho đến khi tệp được sửa, đặt lại chỗ cũ hoặc đổi tên.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Tệp cài đặt của bạn bị hỏng. Brevont đã tạo tệp mới với những cài đặt đọc được; tệp bị hỏng được giữ lại với tên %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Mở phòng của tôi</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Sửa phòng của tôi</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Ẩn Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Hiện Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Hiện bảng điều khiển quản trị</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Thông tin tài khoản...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Nâng cấp tài khoản</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Tạo biệt danh mới</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Đóng cuộc trò chuyện</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Đặt lời nhắn tùy chỉnh</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Sửa hồ sơ</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Đổi trạng thái</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Dùng chế độ thu gọn</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Thêm Zul mới</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Chặn thành viên này</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Thêm thành viên này làm Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Xóa Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Quản lý Zuls bị chặn</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Gửi quà tặng ảo</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Tìm phòng</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Nổi bật</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Tất cả phòng</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Phòng của tôi</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Tạo phòng chat riêng tư</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Khám phá</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Hạn chế tất cả thành viên</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Brevont của tôi</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Đến trang hỗ trợ</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Báo lỗi</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Giới thiệu về Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Tài khoản của tôi</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Thoát Brevont</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>Huy hiệu %1</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Phòng chat bắt buộc bật webcam</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>Chủ phòng chat này yêu cầu mọi người bật webcam…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Bật webcam</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Thoát phòng</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Tắt webcam sẽ khiến bạn thoát khỏi phòng chat này.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Bạn có chắc muốn tắt webcam và thoát không?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Giữ webcam bật</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Có, thoát</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
</TS>
