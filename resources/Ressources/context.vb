Imports System.Configuration
Imports System.Web

' Values the pages of the project share: the site title and the current user.
Namespace Common.context

    Public Class site

        ' Title shown in the header of every page; "SiteTitle" in Web.config overrides it.
        Public Shared ReadOnly Property Title() As String
            Get
                Dim z_title As String = ConfigurationSettings.AppSettings("SiteTitle")
                If z_title Is Nothing OrElse z_title = "" Then
                    Return "Data Administration"
                End If
                Return z_title
            End Get
        End Property

        ' Name of the signed-in user (Windows authentication), empty when anonymous.
        Public Shared ReadOnly Property UserName() As String
            Get
                If HttpContext.Current Is Nothing OrElse HttpContext.Current.User Is Nothing Then
                    Return ""
                End If
                Return HttpContext.Current.User.Identity.Name
            End Get
        End Property

    End Class

End Namespace
